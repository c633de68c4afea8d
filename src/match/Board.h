#pragma once

#include "match/Control.h"

#include <optional>
#include <span>

namespace zorbel {

// A position on the board: the top-left corner of the ball picture, in twips.
struct Square {
    int x = 0;
    int y = 0;
    friend bool operator==(const Square&, const Square&) = default;
};

// Direction codes of the pads and the kick's two legs.
enum class Direction { none = 0, up = 1, down = 2, left = 3, right = 4 };

enum class SquareKind { plain, light, outsideDark, middleDark };

// The six squares beyond the ends where a kick scores.
enum class ScoringSquare { leftGoal, leftBehind, rightGoal, rightBehind };

enum class BoundaryKind {
    topWall,
    bottomWall,
    topLeftEdge,
    bottomLeftEdge,
    topRightEdge,
    bottomRightEdge
};

namespace board {
// One step of the ball, horizontally or vertically.
inline constexpr int stepTwips = 405;

// The columns (x) and rows (y) that the rules name. The goals and behinds lie on the goal columns,
// one step beyond each end of the ground.
inline constexpr int leftGoalColumn = 560;
inline constexpr int leftEndColumn = 965;
inline constexpr int halfwayColumn = 4610;
inline constexpr int rightEndColumn = 8255;
inline constexpr int rightGoalColumn = 8660;
inline constexpr int topRow = 1825;
inline constexpr int upperBehindRow = 3445;
// The row of the goals, the two middle dark squares and the centre.
inline constexpr int middleRow = 3850;
inline constexpr int lowerBehindRow = 4255;
inline constexpr int bottomRow = 5875;

inline constexpr Square centre { halfwayColumn, middleRow };
inline constexpr Square leftKickIn { leftEndColumn, middleRow };
inline constexpr Square rightKickIn { rightEndColumn, middleRow };
} // namespace board

// The square `steps` steps away in the direction, in a straight line (no boundary). Inline: the
// computer's plan takes thousands of these a decision.
constexpr Square stepped(Square from, Direction direction, int steps = 1)
{
    const int distance = board::stepTwips * steps;
    switch (direction) {
    case Direction::up:
        return { from.x, from.y - distance };
    case Direction::down:
        return { from.x, from.y + distance };
    case Direction::left:
        return { from.x - distance, from.y };
    case Direction::right:
        return { from.x + distance, from.y };
    case Direction::none:
        break;
    }
    return from;
}

// Up and down, or left and right, in either order.
bool opposite(Direction first, Direction second);

// One of the 169 squares of the ground.
bool isPlayingSquare(Square square);

// The 169 squares of the ground, row by row from the top, each row from the left.
std::span<const Square> playingSquares();

// The square's place in `playingSquares()`; nothing for a position off the ground.
std::optional<int> playingSquareNumber(Square square);

// The board is its own mirror image about the halfway column, the two ends exchanged: player 1
// sees the ground as player 2 sees it in the mirror.
Square mirrored(Square square);
Direction mirrored(Direction direction);

// The kind of a playing square; plain for any other position.
SquareKind squareKind(Square square);

std::optional<ScoringSquare> scoringSquareAt(Square square);

std::optional<BoundaryKind> boundaryAt(Square square);

// The four squares of a diagonal edge, from the end of the ground to the wall; none for a wall.
std::span<const Square> edgeSquares(BoundaryKind boundary);

// The picture that shows the ball standing on the boundary.
Control boundaryPicture(BoundaryKind boundary);

// Where the ball turns on meeting an edge: the two incoming directions, in the order they are
// tested, each with its outgoing direction. Walls turn everything and have no such pairs.
struct EdgeTurn {
    Direction incoming;
    Direction outgoing;
};
struct EdgeTurns {
    EdgeTurn first;
    EdgeTurn second;
};
std::optional<EdgeTurns> edgeTurns(BoundaryKind boundary);

} // namespace zorbel
