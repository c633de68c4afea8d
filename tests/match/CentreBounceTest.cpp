// Guards the centre bounce: the draw weighted by each player's Stats, ties drawn again, and the
// winner's counters, hand-over and clock display.

#include "MatchFixture.h"

#include <vector>

namespace zorbel::testing {
namespace {

// Runs the centre bounce through the match's own click handler with scripted draws, then reads the
// result from the match state and the labels on the board. Each test sets the two Stats counters
// or the quarter's state first, queues the draws in the order player 1, player 2, and clicks
// bounce last, since that one click does the whole draw and hand-over. The higher draw wins.
class CentreBounceTest : public MatchFixture { };

TEST_F(CentreBounceTest, DrawsAreWeightedByStats)
{
    struct Case {
        const char* name;
        int statot1;
        int statot2;
        std::vector<int> draws;
        int bounceRange1;
        int bounceRange2;
        int winner;
    };
    const Case cases[] = {
        { "no Stats yet: both draw 1 to 10", 0, 0, { 3, 9 }, 10, 10, 2 },
        { "9 and 40: both still draw 1 to 10", 9, 40, { 10, 1 }, 10, 10, 1 },
        { "0 and 40: the zero takes the other total", 0, 40, { 40, 39 }, 40, 40, 1 },
        { "40 and 30: each draws to its own total", 40, 30, { 12, 30 }, 40, 30, 2 },
        { "a tie is drawn again", 40, 30, { 5, 5, 7, 3 }, 40, 30, 1 },
    };
    for (const Case& c : cases) {
        // One match serves all the cases. The winner's Stats go up by one and the bounce turns
        // itself off, so both counters and the button are set afresh on each pass.
        SCOPED_TRACE(c.name);
        match.context().setCounter(Control::statot1, c.statot1);
        match.context().setCounter(Control::statot2, c.statot2);
        match.context().enable(Control::bounce);
        queueDraws(c.draws);
        match.click(Control::bounce);
        // An empty queue shows that the tie really drew twice: 5 and 5 are used up before 7 and 3
        // decide.
        EXPECT_TRUE(random.empty());
        EXPECT_EQ(state().bounceRange1, c.bounceRange1);
        EXPECT_EQ(state().bounceRange2, c.bounceRange2);
        EXPECT_EQ(state().player, c.winner);
    }
}

TEST_F(CentreBounceTest, DrawsBeyondTheWeightedRangeAreRefused)
{
    match.context().setCounter(Control::statot1, 9);
    match.context().setCounter(Control::statot2, 40);
    // With a total of 9 on one side both ranges stay at 10, so the 10 is accepted and the 11
    // throws, although player 2's total is 40.
    queueDraws({ 10, 11 });
    EXPECT_THROW(match.click(Control::bounce), ScriptedDrawError);
}

TEST_F(CentreBounceTest, TheWinnerScoresAStatsPointAndGetsTheBall)
{
    state().minutesPerQuarter = 3;
    queueDraws({ 2, 8 });
    match.click(Control::bounce);
    EXPECT_EQ(state().player, 2);
    EXPECT_EQ(counter(Control::bc2), 1);
    EXPECT_EQ(counter(Control::statot2), 1);
    EXPECT_EQ(counter(Control::bc1), 0);
    EXPECT_EQ(state().rollAfterBounce, 1);
    // 3 minutes of 60 seconds each.
    EXPECT_EQ(state().secondsPerQuarter, 180);
    EXPECT_EQ(shown(Control::min).text, "3");
    EXPECT_EQ(shown(Control::arrow).text, ">");
    EXPECT_TRUE(shown(Control::roll).enabled);
    EXPECT_TRUE(shown(Control::ball1).visible);
    EXPECT_EQ(shown(Control::ball1).x, board::centre.x);
    EXPECT_FALSE(shown(Control::bounce).visible);
    EXPECT_FALSE(shown(Control::bounce).enabled);
    EXPECT_FALSE(match.timers().clockTimer.running()); // the first roll starts the clock
}

TEST_F(CentreBounceTest, AfterAGoalMidQuarterTheClockIsLeftAlone)
{
    // Seconds already gone mark the quarter as under way. 60 less 25 leaves 35, hence the 3 in the
    // tens place, which the bounce must not reset.
    state().secondsGoneInQuarter = 25;
    state().secondsPerQuarter = 60;
    match.context().setCounter(Control::min, 0);
    match.context().setCounter(Control::sec2, 3);
    queueDraws({ 8, 2 });
    match.click(Control::bounce);
    EXPECT_EQ(shown(Control::sec2).text, "3");
    EXPECT_EQ(state().secondsPerQuarter, 60);
}

} // namespace
} // namespace zorbel::testing
