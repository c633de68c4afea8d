#pragma once

#include "core/VirtualScheduler.h"
#include "match/MatchContext.h"

namespace zorbel::testing {

// Plays out the last second of the fourth quarter, which ends the match; false if it did not.
inline bool playLastSecond(MatchContext& match, VirtualScheduler& scheduler)
{
    match.state.quarter = 4;
    match.state.secondsPerQuarter = 60;
    match.state.secondsGoneInQuarter = 59;
    match.timers.clockTimer.start();
    scheduler.advance(1000);
    return match.state.quarter == 5;
}

} // namespace zorbel::testing
