#pragma once

#include "core/Scheduler.h"
#include "match/Control.h"
#include "save/ComputerStrength.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

struct MatchContext;

// The first line of every replay, naming its format. A replay in another format is refused.
inline constexpr std::string_view replayFormatLine = "# Zorbel replay 1";
// The last line of every replay: a replay without it was cut short.
inline constexpr std::string_view replayEndLine = "# end of replay";

// Writes down what decides a match as it is played, as a script the headless runner plays as it
// is: the setup, every random draw, every click with the virtual time since the one before, the
// time from the last click to the end, and the final scores and statistics the replay must reach.
// The draws are consumed in the order they were made whenever they are queued, so they are all
// queued first, which keeps the clicks together on a few long lines.
class MatchRecorder {
public:
    struct Setup {
        int players = 1;
        std::string name1;
        std::string name2;
        int minutes = 1;
        bool timerOn = false;
        int secondsPerTurn = 0; // the difficulty, which a replay must not take from the profiles
        // How the computer plays against one human, which a replay must not take from the folder.
        ComputerStrength computer = defaultComputerStrength;
    };

    // Starts a new record, dropping any record under way: a match abandoned is not kept.
    void begin(const Setup& setup, Millis now);
    void drew(int value);
    void clicked(Control control, Millis now);
    // The whole record of a match that has just ended; recording stops.
    std::string finish(const MatchContext& match, Millis now);

    bool recording() const { return m_recording; }

private:
    bool m_recording = false;
    std::string m_setupLines;
    std::vector<int> m_draws;
    std::vector<std::pair<Millis, Control>> m_clicks; // each with the time since the last
    Millis m_lastTime = 0;
};

} // namespace zorbel
