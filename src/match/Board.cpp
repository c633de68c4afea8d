#include "match/Board.h"

#include <algorithm>
#include <array>

namespace zorbel {

namespace {
constexpr int firstColumnX = 560;
constexpr int firstRowY = 1420;

// The x range of the playing squares in each row from y = 1825 down to y = 5875.
struct RowSpan {
    int y;
    int fromX;
    int toX;
};
constexpr std::array<RowSpan, 11> rows = { {
    { 1825, 2585, 6635 },
    { 2230, 2180, 7040 },
    { 2635, 1775, 7445 },
    { 3040, 1370, 7850 },
    { 3445, 965, 8255 },
    { 3850, 965, 8255 },
    { 4255, 965, 8255 },
    { 4660, 1370, 7850 },
    { 5065, 1775, 7445 },
    { 5470, 2180, 7040 },
    { 5875, 2585, 6635 },
} };

constexpr std::array<Square, 12> lightSquares = { { { 2180, 2635 }, { 3800, 2635 }, { 5420, 2635 },
    { 7040, 2635 }, { 1370, 3850 }, { 3800, 3850 }, { 5420, 3850 }, { 7850, 3850 }, { 2180, 5065 },
    { 3800, 5065 }, { 5420, 5065 }, { 7040, 5065 } } };

constexpr std::array<Square, 6> outsideDarkSquares = { { { 2990, 1825 }, { 4610, 1825 },
    { 6230, 1825 }, { 2990, 5875 }, { 4610, 5875 }, { 6230, 5875 } } };

constexpr std::array<Square, 2> middleDarkSquares = { { { 2990, 3850 }, { 6230, 3850 } } };

struct Edge {
    BoundaryKind kind;
    std::array<Square, 4> points;
};
constexpr std::array<Edge, 4> edges = { {
    { BoundaryKind::topLeftEdge,
        { { { 965, 3040 }, { 1370, 2635 }, { 1775, 2230 }, { 2180, 1825 } } } },
    { BoundaryKind::bottomLeftEdge,
        { { { 965, 4660 }, { 1370, 5065 }, { 1775, 5470 }, { 2180, 5875 } } } },
    { BoundaryKind::topRightEdge,
        { { { 8255, 3040 }, { 7850, 2635 }, { 7445, 2230 }, { 7040, 1825 } } } },
    { BoundaryKind::bottomRightEdge,
        { { { 8255, 4660 }, { 7850, 5065 }, { 7445, 5470 }, { 7040, 5875 } } } },
} };

// The walls span the columns strictly between the top corners' edge points.
constexpr int wallLeftX = 2180;
constexpr int wallRightX = 7040;
constexpr int topRowY = 1825;
constexpr int bottomRowY = 5875;

template <std::size_t N> bool contains(const std::array<Square, N>& squares, Square square)
{
    return std::find(squares.begin(), squares.end(), square) != squares.end();
}

bool onGrid(Square square)
{
    return (square.x - firstColumnX) % board::stepTwips == 0
        && (square.y - firstRowY) % board::stepTwips == 0;
}
} // namespace

Square stepped(Square from, Direction direction, int steps)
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

bool opposite(Direction first, Direction second)
{
    using enum Direction;
    return (first == up && second == down) || (first == down && second == up)
        || (first == left && second == right) || (first == right && second == left);
}

bool isPlayingSquare(Square square)
{
    if (!onGrid(square))
        return false;
    return std::any_of(rows.begin(), rows.end(), [square](const RowSpan& row) {
        return row.y == square.y && square.x >= row.fromX && square.x <= row.toX;
    });
}

SquareKind squareKind(Square square)
{
    if (contains(lightSquares, square))
        return SquareKind::light;
    if (contains(outsideDarkSquares, square))
        return SquareKind::outsideDark;
    if (contains(middleDarkSquares, square))
        return SquareKind::middleDark;
    return SquareKind::plain;
}

std::optional<ScoringSquare> scoringSquareAt(Square square)
{
    const bool behindRow = square.y == 3445 || square.y == 4255;
    if (square.x == 560) {
        if (square.y == board::middleRow)
            return ScoringSquare::leftGoal;
        if (behindRow)
            return ScoringSquare::leftBehind;
    }
    if (square.x == 8660) {
        if (square.y == board::middleRow)
            return ScoringSquare::rightGoal;
        if (behindRow)
            return ScoringSquare::rightBehind;
    }
    return std::nullopt;
}

std::optional<BoundaryKind> boundaryAt(Square square)
{
    const bool betweenWallEnds = square.x > wallLeftX && square.x < wallRightX;
    if (betweenWallEnds && square.y < topRowY)
        return BoundaryKind::topWall;
    if (betweenWallEnds && square.y > bottomRowY)
        return BoundaryKind::bottomWall;
    for (const Edge& edge : edges) {
        if (contains(edge.points, square))
            return edge.kind;
    }
    return std::nullopt;
}

Control boundaryPicture(BoundaryKind boundary)
{
    switch (boundary) {
    case BoundaryKind::topWall:
        return Control::ballt;
    case BoundaryKind::bottomWall:
        return Control::ballb;
    case BoundaryKind::topLeftEdge:
        return Control::balltl;
    case BoundaryKind::bottomLeftEdge:
        return Control::ballbl;
    case BoundaryKind::topRightEdge:
        return Control::balltr;
    case BoundaryKind::bottomRightEdge:
        return Control::ballbr;
    }
    return Control::ball1;
}

std::optional<EdgeTurns> edgeTurns(BoundaryKind boundary)
{
    using enum Direction;
    switch (boundary) {
    case BoundaryKind::topLeftEdge:
        return EdgeTurns { { up, right }, { left, down } };
    case BoundaryKind::bottomLeftEdge:
        return EdgeTurns { { down, right }, { left, up } };
    case BoundaryKind::topRightEdge:
        return EdgeTurns { { right, down }, { up, left } };
    case BoundaryKind::bottomRightEdge:
        return EdgeTurns { { right, up }, { down, left } };
    case BoundaryKind::topWall:
    case BoundaryKind::bottomWall:
        break;
    }
    return std::nullopt;
}

} // namespace zorbel
