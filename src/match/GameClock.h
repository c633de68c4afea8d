#pragma once

namespace zorbel {

struct MatchContext;

// One second of playing time (`clockTimer`): the stopwatch of the player in possession, the clock's
// display, and the end of the quarter when its time is up.
namespace gameClock {
void tick(MatchContext& match);
}

} // namespace zorbel
