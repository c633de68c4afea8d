#pragma once

#include "match/ComputerPlayer.h"

namespace zorbel {

// The computer's turn (`computerTimer`), as player 2, or as player 1 too in a match between
// computers: a second's wait, the dice and the plan, the think time, then its choices shown one by
// one on the dice and pads before it kicks.
class Computer final : public ComputerPlayer {
public:
    void tick(MatchContext& match) override;
};

} // namespace zorbel
