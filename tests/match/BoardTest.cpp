// Guards the ground's geometry: the 169 playing squares, the kinds of square, the scoring squares
// beyond the ends and the boundary positions with their turns.

#include "match/Board.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// Covers 13 rows by 21 columns, 273 positions: the ground's own rows plus one above and one below,
// and the two goal columns at x 560 and 8660. Positions outside the ground are included so that a
// test can catch one wrongly counted as a square.
std::vector<Square> everyGridPosition()
{
    std::vector<Square> positions;
    for (int y = 1420; y <= 6280; y += 405)
        for (int x = 560; x <= 8660; x += 405)
            positions.push_back({ x, y });
    return positions;
}

TEST(Board, HasElevenRowsOf169PlayingSquares)
{
    // A row without playing squares gets no entry, so a square wrongly found in the wall rows at
    // 1420 or 6280 would add a key and fail the comparison.
    std::map<int, int> squaresInRow;
    for (Square square : everyGridPosition()) {
        if (isPlayingSquare(square))
            ++squaresInRow[square.y];
    }
    const std::map<int, int> expected
        = { { 1825, 11 }, { 2230, 13 }, { 2635, 15 }, { 3040, 17 }, { 3445, 19 }, { 3850, 19 },
              { 4255, 19 }, { 4660, 17 }, { 5065, 15 }, { 5470, 13 }, { 5875, 11 } };
    EXPECT_EQ(squaresInRow, expected);
    // Positions are matched exactly: one unit off the grid is not a square.
    EXPECT_FALSE(isPlayingSquare({ 4611, 3850 }));
}

TEST(Board, CountsTwelveLightSixOutsideDarkAndTwoMiddleDarkSquares)
{
    std::map<SquareKind, int> kinds;
    for (Square square : everyGridPosition()) {
        if (isPlayingSquare(square))
            ++kinds[squareKind(square)];
    }
    // Indexing the map gives 0 for a kind that was never met, so a missing kind fails as a wrong
    // count.
    EXPECT_EQ(kinds[SquareKind::light], 12);
    EXPECT_EQ(kinds[SquareKind::outsideDark], 6);
    EXPECT_EQ(kinds[SquareKind::middleDark], 2);
    // The special kinds add up to 12 + 6 + 2 = 20, which leaves 149 plain squares.
    EXPECT_EQ(kinds[SquareKind::plain], 169 - 20);
    EXPECT_EQ(squareKind({ 4610, 1825 }), SquareKind::outsideDark);
    EXPECT_EQ(squareKind({ 2990, 3850 }), SquareKind::middleDark);
}

TEST(Board, ScoresOnlyOnTheSixSquaresBeyondTheEnds)
{
    struct Case {
        const char* name;
        Square position;
        std::optional<ScoringSquare> expected;
    };
    // The goals lie on the centre row, 3850, and the behinds one row away, at 3445 and 4255. The
    // last two rows are the near misses: one column inside the goal, and two rows from the centre
    // at 3040.
    const Case cases[] = {
        { "left goal", { 560, 3850 }, ScoringSquare::leftGoal },
        { "left upper behind", { 560, 3445 }, ScoringSquare::leftBehind },
        { "left lower behind", { 560, 4255 }, ScoringSquare::leftBehind },
        { "right goal", { 8660, 3850 }, ScoringSquare::rightGoal },
        { "right upper behind", { 8660, 3445 }, ScoringSquare::rightBehind },
        { "right lower behind", { 8660, 4255 }, ScoringSquare::rightBehind },
        { "left kick-in square", { 965, 3850 }, std::nullopt },
        { "left end beyond the behind posts", { 560, 3040 }, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scoringSquareAt(c.position), c.expected);
    }
}

TEST(Board, FindsEveryBoundaryPositionOneStepBeyondTheSquares)
{
    struct Case {
        const char* name;
        Square position;
        std::optional<BoundaryKind> expected;
    };
    // The top row has 11 squares, from x 2585 to 6635, so 2180 on that row is one step out and
    // belongs to the edge, while the wall lies a row higher, at 1825 - 405 = 1420. The row at 3040
    // starts at 1370, which puts its edge at 965.
    const Case cases[] = {
        { "top wall, first column inside the corners", { 2585, 1420 }, BoundaryKind::topWall },
        { "top wall, last column inside the corners", { 6635, 1420 }, BoundaryKind::topWall },
        { "bottom wall", { 4610, 6280 }, BoundaryKind::bottomWall },
        { "top-left corner point is an edge, not a square", { 2180, 1825 },
            BoundaryKind::topLeftEdge },
        { "top-right corner point is an edge", { 7040, 1825 }, BoundaryKind::topRightEdge },
        { "top-left edge beside the behind row", { 965, 3040 }, BoundaryKind::topLeftEdge },
        { "bottom-left edge", { 1370, 5065 }, BoundaryKind::bottomLeftEdge },
        { "bottom-right edge", { 8255, 4660 }, BoundaryKind::bottomRightEdge },
        { "a playing square", { 2585, 1825 }, std::nullopt },
        { "the left goal", { 560, 3850 }, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boundaryAt(c.position), c.expected);
        // No position may be both boundary and playing square. The rows expecting nothing are left
        // out, since one of them is a playing square.
        if (c.expected) {
            EXPECT_FALSE(isPlayingSquare(c.position));
        }
    }
}

TEST(Board, EdgesTurnTheirTwoIncomingDirections)
{
    using enum Direction;
    // Directions are those of travel. A ball moving up or left can meet the top-left edge, and it
    // is turned right or down, back into the ground.
    const auto topLeft = *edgeTurns(BoundaryKind::topLeftEdge);
    EXPECT_EQ(topLeft.first.incoming, up);
    EXPECT_EQ(topLeft.first.outgoing, right);
    EXPECT_EQ(topLeft.second.incoming, left);
    EXPECT_EQ(topLeft.second.outgoing, down);
    const auto bottomRight = *edgeTurns(BoundaryKind::bottomRightEdge);
    EXPECT_EQ(bottomRight.first.incoming, right);
    EXPECT_EQ(bottomRight.first.outgoing, up);
    EXPECT_EQ(bottomRight.second.incoming, down);
    EXPECT_EQ(bottomRight.second.outgoing, left);
    // The walls have no such pair of turns, so the result is empty.
    EXPECT_EQ(edgeTurns(BoundaryKind::topWall), std::nullopt);
}

} // namespace
} // namespace zorbel
