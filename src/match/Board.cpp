/*
 * Holds the board's geometry as constant tables and answers questions about squares by looking
 * them up. Positions are exact twip coordinates, one step apart, so a point between grid positions
 * matches no table entry. The row spans define the playing squares and their numbering, while
 * separate tables mark the coloured squares and the slanted corner edges. A kick's flight asks
 * boundaryAt after each step and, for an edge, takes the new direction from edgeTurns; squareKind
 * decides whether a reversing kick may turn back.
 */
#include "match/Board.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zorbel {

using namespace board;

namespace {
// The grid's rows begin one step above the ground, with the top wall.
constexpr int topWallRow = topRow - stepTwips;

// The x range of the playing squares in each row from the top row down to the bottom row.
struct RowSpan {
    int y;
    int fromX;
    int toX;
};
// Both ends of a span are playing squares. The ends written as numbers add up to 9220 in each row
// (2585 + 6635, 2180 + 7040), the symmetry that mirrored relies on. The order of the rows fixes
// the square numbers, so moving a row renumbers squares.
constexpr std::array<RowSpan, 11> rows = { {
    { topRow, 2585, 6635 },
    { 2230, 2180, 7040 },
    { 2635, 1775, 7445 },
    { 3040, 1370, 7850 },
    { upperBehindRow, leftEndColumn, rightEndColumn },
    { middleRow, leftEndColumn, rightEndColumn },
    { lowerBehindRow, leftEndColumn, rightEndColumn },
    { 4660, 1370, 7850 },
    { 5065, 1775, 7445 },
    { 5470, 2180, 7040 },
    { bottomRow, 2585, 6635 },
} };

// These are the squares on which a reversing kick turns back; on another kind the ball keeps its
// first direction.
constexpr std::array<Square, 12> lightSquares = { { { 2180, 2635 }, { 3800, 2635 }, { 5420, 2635 },
    { 7040, 2635 }, { 1370, middleRow }, { 3800, middleRow }, { 5420, middleRow },
    { 7850, middleRow }, { 2180, 5065 }, { 3800, 5065 }, { 5420, 5065 }, { 7040, 5065 } } };

constexpr std::array<Square, 6> outsideDarkSquares
    = { { { 2990, topRow }, { halfwayColumn, topRow }, { 6230, topRow }, { 2990, bottomRow },
        { halfwayColumn, bottomRow }, { 6230, bottomRow } } };

constexpr std::array<Square, 2> middleDarkSquares
    = { { { 2990, middleRow }, { 6230, middleRow } } };

// A slanted corner of the board, as the four points where a ball leaving the rows there lands.
struct Edge {
    BoundaryKind kind;
    std::array<Square, 4> points;
};
// Each point lies one step outside its row's span: row 2635 starts at x 1775, so its top left edge
// point is x 1370. A change to a span needs the matching change here, or a ball could leave the
// board without meeting an edge.
constexpr std::array<Edge, 4> edges = { {
    { BoundaryKind::topLeftEdge,
        { { { leftEndColumn, 3040 }, { 1370, 2635 }, { 1775, 2230 }, { 2180, topRow } } } },
    { BoundaryKind::bottomLeftEdge,
        { { { leftEndColumn, 4660 }, { 1370, 5065 }, { 1775, 5470 }, { 2180, bottomRow } } } },
    { BoundaryKind::topRightEdge,
        { { { rightEndColumn, 3040 }, { 7850, 2635 }, { 7445, 2230 }, { 7040, topRow } } } },
    { BoundaryKind::bottomRightEdge,
        { { { rightEndColumn, 4660 }, { 7850, 5065 }, { 7445, 5470 }, { 7040, bottomRow } } } },
} };

// The walls span the columns strictly between the top corners' edge points.
constexpr int wallLeftX = 2180;
constexpr int wallRightX = 7040;

template <std::size_t N> bool contains(const std::array<Square, N>& squares, Square square)
{
    return std::find(squares.begin(), squares.end(), square) != squares.end();
}

// A remainder of zero also occurs left of or above the grid's origin, so this says nothing about
// bounds; callers check those themselves.
bool onGrid(Square square)
{
    return (square.x - leftGoalColumn) % stepTwips == 0 && (square.y - topWallRow) % stepTwips == 0;
}
} // namespace

// Direction::none belongs to no pair, so it is opposite to nothing, itself included.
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

// Built on the first call and then kept for the whole run, so the returned span stays valid.
// Squares come row by row from the top, left to right.
std::span<const Square> playingSquares()
{
    static const std::vector<Square> squares = [] {
        std::vector<Square> all;
        for (const RowSpan& row : rows) {
            for (int x = row.fromX; x <= row.toX; x += stepTwips)
                all.push_back({ x, row.y });
        }
        return all;
    }();
    return squares;
}

// The number is the square's index in playingSquares(), found through a table instead of a search.
// With steps of 405 the top row holds 11 squares, numbered 0 to 10, so { 2180, 2230 } is number
// 11.
std::optional<int> playingSquareNumber(Square square)
{
    // Every cell of the grid from the top wall's row down, each holding its square's number.
    constexpr int columns = (rightGoalColumn - leftGoalColumn) / stepTwips + 1;
    // One of the two extra rows makes the count inclusive, the other is the bottom wall's: 11
    // playing rows and 2 wall rows give 13.
    constexpr int gridRows = (bottomRow - topWallRow) / stepTwips + 2;
    static const std::array<int, columns* gridRows> numbers = [] {
        std::array<int, columns * gridRows> cells;
        // Cells that are not playing squares keep -1, which becomes an empty result below.
        cells.fill(-1);
        const auto squares = playingSquares();
        for (std::size_t i = 0; i < squares.size(); ++i)
            cells[(squares[i].y - topWallRow) / stepTwips * columns
                + (squares[i].x - leftGoalColumn) / stepTwips]
                = static_cast<int>(i);
        return cells;
    }();
    // These tests must come before the lookup: they keep the index inside the table, and without
    // onGrid the division would round a point between squares to a neighbouring cell.
    if (!onGrid(square) || square.x < leftGoalColumn || square.x > rightGoalColumn
        || square.y < topWallRow || square.y > bottomRow + stepTwips)
        return std::nullopt;
    const int number = numbers[(square.y - topWallRow) / stepTwips * columns
        + (square.x - leftGoalColumn) / stepTwips];
    return number >= 0 ? std::optional<int>(number) : std::nullopt;
}

// Reflects x about the halfway column and keeps the row, so mirroring twice gives the square back.
Square mirrored(Square square)
{
    return { 2 * halfwayColumn - square.x, square.y };
}

Direction mirrored(Direction direction)
{
    switch (direction) {
    case Direction::left:
        return Direction::right;
    case Direction::right:
        return Direction::left;
    default:
        return direction;
    }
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

// Goals and behinds share a column and differ only by row; other squares in that column score
// nothing.
std::optional<ScoringSquare> scoringSquareAt(Square square)
{
    const bool behindRow = square.y == upperBehindRow || square.y == lowerBehindRow;
    if (square.x == leftGoalColumn) {
        if (square.y == middleRow)
            return ScoringSquare::leftGoal;
        if (behindRow)
            return ScoringSquare::leftBehind;
    }
    if (square.x == rightGoalColumn) {
        if (square.y == middleRow)
            return ScoringSquare::rightGoal;
        if (behindRow)
            return ScoringSquare::rightBehind;
    }
    return std::nullopt;
}

std::optional<BoundaryKind> boundaryAt(Square square)
{
    // The ends are exclusive because x 2180 and 7040 on the top and bottom rows are edge points,
    // which the loop below must find.
    const bool betweenWallEnds = square.x > wallLeftX && square.x < wallRightX;
    if (betweenWallEnds && square.y < topRow)
        return BoundaryKind::topWall;
    if (betweenWallEnds && square.y > bottomRow)
        return BoundaryKind::bottomWall;
    for (const Edge& edge : edges) {
        if (contains(edge.points, square))
            return edge.kind;
    }
    return std::nullopt;
}

// Walls have no entry in the edge table, so they give an empty span.
std::span<const Square> edgeSquares(BoundaryKind boundary)
{
    for (const Edge& edge : edges) {
        if (edge.kind == boundary)
            return edge.points;
    }
    return {};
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
    // Reached only by a value that is none of the kinds above.
    return Control::ball1;
}

// Each pair reads incoming, then outgoing. A ball going left along row 2635 meets the top left
// edge at x 1370 and turns down, to { 1370, 3040 }, the first square of the next row. The flight
// tests both pairs in turn, so the first pair's outgoing direction must differ from the second's
// incoming one, or the ball would turn twice. It also dereferences the result for an edge, so only
// walls may return nothing.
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
