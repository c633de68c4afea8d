// Guards the chance to win: certain at the end, even between equals, a mirror for either side,
// rising with the margin, the time and a ball held near the other goal, and leaning to the
// stronger side.

#include "computer/ChanceToWin.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using enum ComputerStrength;

// A moment of a match of four-minute quarters with nobody holding the ball.
MatchMoment moment(int margin, int quarter, int secondsGone)
{
    MatchMoment at;
    at.margin = margin;
    at.quarter = quarter;
    at.secondsGoneInQuarter = secondsGone;
    at.minutesPerQuarter = 4;
    return at;
}

TEST(ChanceToWin, TheEndIsCertainAndADrawHalf)
{
    struct Case {
        const char* name;
        int margin;
        double chance;
    };
    for (const Case& c : { Case { "won by a point", 1, 1.0 }, Case { "drawn", 0, 0.5 },
             Case { "lost by a goal", -6, 0.0 } }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chanceToWin(moment(c.margin, 5, 0)), c.chance);
    }
}

TEST(ChanceToWin, EqualSidesLevelAndUnheldStandAtEvenAndMirrorEachOther)
{
    for (const MatchSides& sides :
        { MatchSides {}, MatchSides { classic, classic }, MatchSides { strong, strong } }) {
        EXPECT_NEAR(chanceToWin(moment(0, 1, 0), sides), 0.5, 0.01);
        for (const int margin : { 1, 6, 13, 40 }) {
            SCOPED_TRACE(margin);
            EXPECT_NEAR(chanceToWin(moment(margin, 3, 90), sides)
                    + chanceToWin(moment(-margin, 3, 90), sides),
                1.0, 0.02);
        }
    }
}

TEST(ChanceToWin, ALeadCountsForMoreAsTimeRunsOut)
{
    double early = 0;
    for (const int margin : { 1, 7, 12, 25 }) {
        SCOPED_TRACE(margin);
        const double atStart = chanceToWin(moment(margin, 1, 0));
        const double lateInTheMatch = chanceToWin(moment(margin, 4, 200));
        EXPECT_GT(atStart, 0.5);
        EXPECT_GT(lateInTheMatch, atStart);
        EXPECT_GT(atStart, early);
        early = atStart;
    }
    EXPECT_GT(chanceToWin(moment(25, 4, 200)), 0.99);
}

TEST(ChanceToWin, TheBallNearTheOtherGoalCountsForItsHolder)
{
    MatchMoment attacking = moment(0, 2, 60);
    attacking.holder = 1; // player 1 attacks the left goal
    attacking.ball = { board::leftEndColumn + 2 * board::stepTwips, board::centre.y };
    MatchMoment defending = attacking;
    defending.ball = { board::rightEndColumn - 2 * board::stepTwips, board::centre.y };
    EXPECT_GT(positionMargin(attacking), positionMargin(defending));
    EXPECT_GT(chanceToWin(attacking), chanceToWin(defending));
    EXPECT_EQ(chanceFromScoreAndTime(attacking), chanceFromScoreAndTime(defending));
}

TEST(ChanceToWin, TheStrongerSideIsLikelierToWinFromLevel)
{
    const MatchMoment start = moment(0, 1, 0);
    EXPECT_GT(chanceToWin(start, { strong, classic }), 0.85);
    EXPECT_LT(chanceToWin(start, { classic, strong }), 0.15);
    EXPECT_GT(chanceToWin(start, { classic, easy }), 0.5);
    // A person's play is not measured: no edge either way, the margin moving as between two of
    // the game's own computers.
    const MatchMoment ahead = moment(7, 3, 30);
    for (const MatchSides& withAPerson :
        { MatchSides { strong, std::nullopt }, MatchSides { std::nullopt, easy }, MatchSides {} }) {
        EXPECT_NEAR(chanceToWin(start, withAPerson), 0.5, 0.01);
        EXPECT_EQ(chanceToWin(ahead, withAPerson), chanceToWin(ahead, { classic, classic }));
    }
}

} // namespace
} // namespace zorbel
