#pragma once

#include "core/Scheduler.h"
#include "match/Control.h"
#include "save/ComputerStrength.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

// No match lasts a day: a replay longer, or a wait in it longer, is garbled. The recorder keeps
// every replay well inside it, however long its match was left waiting (see `longestRestKept`).
inline constexpr Millis longestReplay = 24 * 60 * 60 * 1000;
// No score or statistic of a match comes near it.
inline constexpr int largestFinalCounter = 9'999'999;

// How a recorded match was started.
struct ReplaySetup {
    int players = 1;
    std::string name1;
    std::string name2;
    int minutes = 1;
    bool timerOn = false;
    int secondsPerTurn = 0; // the difficulty, which a replay must not take from the profiles
    // How the computer plays against one human, which a replay must not take from the folder.
    ComputerStrength computer = defaultComputerStrength;

    bool operator==(const ReplaySetup&) const = default;
};

// A click with the virtual time since the one before, or since the start for the first.
struct ReplayClick {
    Millis after = 0;
    Control control = Control::roll;

    bool operator==(const ReplayClick&) const = default;
};

// What decides a match, written down as it was played, and the scores and statistics it ended on.
struct Replay {
    ReplaySetup setup;
    std::vector<int> draws; // in the order the rules made them
    std::vector<ReplayClick> clicks;
    Millis lastWait = 0; // from the last click to the end of the match
    std::vector<std::pair<Control, int>> finalCounters;

    // The virtual time from the start to the end of the match.
    Millis length() const;

    bool operator==(const Replay&) const = default;
};

// The replay as a script the headless runner plays as it is: the setup, every draw, the clicks,
// the wait to the end, and an `expect` for the end notice and for every final counter.
std::string formatReplay(const Replay& replay);

// The reason the text cannot be a replay of a format this version plays, as a sentence naming the
// file as `shown`; nothing when it can.
std::optional<std::string> replayFormatProblem(std::string_view shown, std::string_view text);

// The replay the text holds, or the sentence that refuses it.
struct ReadReplay {
    std::optional<Replay> replay;
    std::string refusal;
};
ReadReplay readReplay(std::string_view shown, std::string_view text);

// A click written short, as in "523r" (roll 523 ms after the click before) or "256l2".
std::string shortClick(const ReplayClick& click);
std::optional<ReplayClick> readShortClick(std::string_view word);

} // namespace zorbel
