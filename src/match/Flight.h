#pragma once

namespace zorbel {

struct MatchContext;

// The ball's flight after a kick, one step a tick of `flightTimer`, and the judgement of its
// landing: mark, umpire's decision, plain landing, goal or behind.
namespace flight {
void tick(MatchContext& match);
}

} // namespace zorbel
