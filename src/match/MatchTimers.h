#pragma once

#include "core/Timer.h"

namespace zorbel {

// The main window's five timers that drive a match. All are created stopped.
struct MatchTimers {
    explicit MatchTimers(Scheduler& scheduler)
        : clockTimer(scheduler, "clock", 1000)
        , flightTimer(scheduler, "flight", 250)
        , celebrationTimer(scheduler, "celebration", 150)
        , computerTimer(scheduler, "computer", 1000)
        , pauseTimer(scheduler, "pause", 1)
    {
    }

    Timer clockTimer; // the game clock and the turn stopwatches
    Timer flightTimer; // the ball's flight
    Timer celebrationTimer; // a goal's or a behind's
    Timer computerTimer; // the computer opponent's turn
    Timer pauseTimer; // after a free kick or a time-out
};

} // namespace zorbel
