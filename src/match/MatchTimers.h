#pragma once

#include "core/Timer.h"

#include <utility>

namespace zorbel {

// The main window's five timers that drive a match. All are created stopped.
struct MatchTimers {
    explicit MatchTimers(Scheduler& scheduler)
        : clockTimer(scheduler, "clock", clockInterval)
        , flightTimer(scheduler, "flight", flightInterval)
        , celebrationTimer(scheduler, "celebration", celebrationInterval)
        , computerTimer(scheduler, "computer", computerInterval)
        , pauseTimer(scheduler, "pause", pauseInterval)
    {
    }

    // Every timer stopped, at the interval it was made with.
    void stopAtFirstIntervals()
    {
        for (auto [timer, interval] :
            { std::pair { &clockTimer, clockInterval }, std::pair { &flightTimer, flightInterval },
                std::pair { &celebrationTimer, celebrationInterval },
                std::pair { &computerTimer, computerInterval },
                std::pair { &pauseTimer, pauseInterval } }) {
            timer->stop();
            timer->setInterval(interval);
        }
    }

    static constexpr Millis clockInterval = 1000;
    static constexpr Millis flightInterval = 250;
    static constexpr Millis celebrationInterval = 150;
    static constexpr Millis computerInterval = 1000;
    static constexpr Millis pauseInterval = 1;

    Timer clockTimer; // the game clock and the turn stopwatches
    Timer flightTimer; // the ball's flight
    Timer celebrationTimer; // a goal's or a behind's
    Timer computerTimer; // the computer opponent's turn
    Timer pauseTimer; // after a free kick or a time-out
};

} // namespace zorbel
