#pragma once

#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "game/HostedMatch.h"
#include "headless/NetworkSides.h"
#include "headless/RecordingView.h"
#include "network/MatchLink.h"

#include <iosfwd>
#include <string>

namespace zorbel {

// How long either side waits for the other's answer before it takes the connection for lost.
inline constexpr int answerWaitMs = 10'000;

// This program's version, which both sides must share.
std::string networkVersion();
// "This machine plays Zorbel 0.1 and the other Zorbel 0.0: both need the same version."
std::string versionsDiffer(const std::string& other);
// "Ann 53, Bob 41": the match's final points.
std::string scoreLine(const Game& game, const std::string& name1, const std::string& name2);
// Why the match could not start on this machine, in one sentence.
std::string startProblems(const StartOutcome& outcome);
// Why a connection that gave no message, or the wrong one, is ended: the link's sentence, or that
// the other side's messages came out of order.
std::string whyTheConnectionEnded(const MatchLink::Received& received);
// Says the sentence on `err`; the side's exit status then.
int failWith(std::ostream& err, const std::string& sentence);

// One machine's game as a side of a network match sees it: its board without a window, and the
// computer that presses for it.
struct SideGame {
    SideGame(const NetworkSideOptions& options, Scheduler& scheduler, RandomSource& draws);
    std::vector<Control> presses(int player, ComputerStrength strength)
    {
        return sidePresses(game, player, strength, ownChance, clickTaken);
    }

    RecordingView view;
    FixedDate date;
    Game game;
    SeededRandom ownChance { 1, SeededRandom::Reseeding::Never };
    ClickTaken clickTaken = [this](Control control) { return view.takesClick(control); };
};

} // namespace zorbel
