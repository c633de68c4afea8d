#pragma once

#include "match/ComputerPlayer.h"
#include "save/ComputerStrength.h"

#include <optional>

namespace zorbel {

// The computer's turn (`computerTimer`), as player 2, or as player 1 too in a match between
// computers: a second's wait, the dice and the plan, the think time, then its choices shown one by
// one on the dice and pads before it kicks.
class Computer final : public ComputerPlayer {
public:
    // How it plays the match about to start, set by whoever starts it: player 2, and player 1 in a
    // match between computers, where player 1 may play otherwise. Without a strength of its own,
    // player 1 is played as player 2 is.
    void playAs(
        ComputerStrength asPlayer2, std::optional<ComputerStrength> asPlayer1 = std::nullopt);
    // How it plays the player, 1 or 2.
    ComputerStrength strengthFor(int player) const;

    void tick(MatchContext& match) override;

private:
    ComputerStrength m_asPlayer2 = defaultComputerStrength;
    std::optional<ComputerStrength> m_asPlayer1;
};

} // namespace zorbel
