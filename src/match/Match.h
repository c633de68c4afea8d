#pragma once

#include "match/MatchContext.h"

namespace zorbel {

class ComputerPlayer;
struct NewMatchChoices;

// The match as the main window owns it: the state, the timers that drive it and the handlers of
// the board's clicks. The window (or a script) only forwards clicks on enabled controls and lets
// the scheduler run the timers; the computer's turns go to the computer it is given.
class Match {
public:
    Match(Scheduler& scheduler, RandomSource& random, MatchView& view, MatchHost& host,
        ComputerPlayer& computer);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // The main window's start-up: the idle board.
    void startUp();
    void startNewMatch(const NewMatchChoices& choices);
    // A click on `roll`, `swap`, `kick`, `bounce` or a pad arrow; other controls take no clicks.
    void click(Control control);

    MatchContext& context() { return m_context; }
    const MatchState& state() const { return m_context.state; }
    const MatchTimers& timers() const { return m_context.timers; }

private:
    MatchContext m_context;
};

} // namespace zorbel
