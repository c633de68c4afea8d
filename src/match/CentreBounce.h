#pragma once

namespace zorbel {

struct MatchContext;

// The centre bounce that opens each quarter and follows each goal: a draw weighted by each
// player's Stats gives the ball on the centre square to one of them.
namespace centreBounce {
void bounce(MatchContext& match);
}

} // namespace zorbel
