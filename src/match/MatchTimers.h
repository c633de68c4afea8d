#pragma once

#include "core/Timer.h"

namespace zorbel {

// The main window's five timers that drive a match. All are created stopped.
struct MatchTimers {
    explicit MatchTimers(Scheduler& scheduler)
        : swatch(scheduler, "swatch", 1000)
        , swatch1(scheduler, "swatch1", 250)
        , swatch2(scheduler, "swatch2", 150)
        , swatch3(scheduler, "swatch3", 1000)
        , swatch5(scheduler, "swatch5", 1)
    {
    }

    Timer swatch; // the game clock and the turn stopwatches
    Timer swatch1; // the ball's flight
    Timer swatch2; // the score celebration
    Timer swatch3; // the computer opponent's turn
    Timer swatch5; // the pause after a free kick or a time-out
};

} // namespace zorbel
