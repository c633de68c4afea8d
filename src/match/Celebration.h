#pragma once

namespace zorbel {

struct MatchContext;

// The celebration of a goal or behind (`celebrationTimer`): the notice with its cheer, the flag
// flashing five times, a rest, then the kick-in after a behind or the wait for the bounce after a
// goal.
namespace celebration {
void tick(MatchContext& match);
}

} // namespace zorbel
