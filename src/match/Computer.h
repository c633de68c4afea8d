#pragma once

namespace zorbel {

struct MatchContext;

// The computer's turn as player 2 (`computerTimer`): a second's wait, the dice and the plan, the
// think time, then its choices shown one by one on the dice and pads before it kicks.
namespace computer {
void tick(MatchContext& match);
}

} // namespace zorbel
