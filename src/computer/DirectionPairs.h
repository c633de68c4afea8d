#pragma once

#include "match/Board.h"

#include <array>

namespace zorbel {

// A kick's two directions: the first leg's and the second's.
struct DirectionPair {
    Direction first;
    Direction second;
};

// The sixteen pairs of directions the computer weighs for a kick, in the order the classic plan
// tries them: the first direction right, up, down, then left, each with the second in that order.
inline constexpr std::array<DirectionPair, 16> directionPairs = { {
    { Direction::right, Direction::right },
    { Direction::right, Direction::up },
    { Direction::right, Direction::down },
    { Direction::right, Direction::left },
    { Direction::up, Direction::right },
    { Direction::up, Direction::up },
    { Direction::up, Direction::down },
    { Direction::up, Direction::left },
    { Direction::down, Direction::right },
    { Direction::down, Direction::up },
    { Direction::down, Direction::down },
    { Direction::down, Direction::left },
    { Direction::left, Direction::right },
    { Direction::left, Direction::up },
    { Direction::left, Direction::down },
    { Direction::left, Direction::left },
} };

} // namespace zorbel
