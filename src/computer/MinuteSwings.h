#pragma once

#include "save/ComputerStrength.h"

#include <array>
#include <string_view>
#include <utility>

namespace zorbel {

// How far player 1's margin moves in a minute of the game clock is counted from -largestSwing to
// +largestSwing points; a larger move counts at the end of its side.
inline constexpr int largestSwing = 40;

// For each move of the margin, from -largestSwing up, the minutes that moved it so.
using MinuteSwings = std::array<long long, 2 * largestSwing + 1>;

// The margin moves otherwise for the side ahead: the more a side has done, the more of the centre
// bounces it wins. So the minutes are counted apart by where the margin stood as they began:
// player 1 behind by more than a goal, within a goal either way, or ahead by more than a goal.
enum class Standing { behind, level, ahead };
inline constexpr int standingCount = 3;
inline constexpr int goalPoints = 6;

constexpr Standing standingAt(int margin)
{
    return margin < -goalPoints ? Standing::behind
        : margin > goalPoints   ? Standing::ahead
                                : Standing::level;
}

// The minutes counted in matches between computers of two strengths, player 1's first.
struct MeasuredPairing {
    ComputerStrength player1;
    ComputerStrength player2;
    std::array<MinuteSwings, standingCount> swings; // by standing
};

// Every pairing of two strengths, each once: the other way round is the same swings reversed.
inline constexpr std::array<std::pair<ComputerStrength, ComputerStrength>, 6> measuredPairings {
    { { ComputerStrength::easy, ComputerStrength::easy },
        { ComputerStrength::classic, ComputerStrength::classic },
        { ComputerStrength::strong, ComputerStrength::strong },
        { ComputerStrength::classic, ComputerStrength::easy },
        { ComputerStrength::strong, ComputerStrength::easy },
        { ComputerStrength::strong, ComputerStrength::classic } }
};

// The strength's name as the code spells it, for the table that holds the counts.
constexpr std::string_view strengthEnumerator(ComputerStrength strength)
{
    switch (strength) {
    case ComputerStrength::easy:
        return "easy";
    case ComputerStrength::classic:
        return "classic";
    case ComputerStrength::strong:
        break;
    }
    return "strong";
}

} // namespace zorbel
