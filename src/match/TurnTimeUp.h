#pragma once

namespace zorbel {

struct MatchContext;

// The player in possession has run out of time: the ball goes to the other player, announced by
// the umpire as for a free kick but counting none, and the free-kick pause follows.
void turnTimeUp(MatchContext& match);

} // namespace zorbel
