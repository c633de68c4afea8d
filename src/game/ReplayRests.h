#pragma once

#include "game/ReplayText.h"

namespace zorbel {

// The longest rest a replay keeps. A match left waiting for a click, with none of its timers
// running, stands still however long it waits: the rest shows as at most this long, and no replay
// comes near `longestReplay` however long, or how often, its match was left.
inline constexpr Millis longestRestKept = 60 * 1000;

// The replay with every rest before a click cut to `longestRestKept`. Where each rest begins is
// found by playing the match again in virtual time, so the replay reaches the same end, tick for
// tick.
Replay withRestsCut(Replay replay);

} // namespace zorbel
