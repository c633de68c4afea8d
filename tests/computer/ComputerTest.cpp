// Guards the computer opponent: its plan over targets and candidates with the worked examples,
// the fallback plan, the think time, and the showing steps tick by tick up to the kick.

#include "MatchFixture.h"

#include "computer/ComputerPlan.h"
#include "match/HandOver.h"

#include <vector>

namespace zorbel::testing {
namespace {

class ComputerTest : public MatchFixture {
protected:
    // The ball handed to the computer on `from`, its dice queued.
    void computerTurn(Square from, int firstDie, int secondDie)
    {
        state().humanPlayers = 1;
        state().player = 2;
        state().secondsGoneInQuarter = 10;
        state().quarter = 2;
        match.context().placeBall(from);
        giveBallTo(match.context(), 2);
        queueDraws({ firstDie, secondDie });
    }

    // The plan alone, with the dice as thrown.
    void plan(Square from, int firstDie, int secondDie)
    {
        match.context().placeBall(from);
        state().firstLegSteps = firstDie;
        state().secondLegSteps = secondDie;
        state().secondDie = secondDie;
        state().thinkTimeMs = 0;
        computerPlan::plan(match.context(), computer.strengthFor(state().player));
    }

    Millis turnInterval() const { return match.timers().computerTimer.interval(); }
};

TEST_F(ComputerTest, FirstCandidateScoresAndTheThinkTimeIsRaisedToASecond)
{
    computerTurn({ 7040, 3850 }, 2, 2);
    scheduler.advance(999);
    EXPECT_EQ(state().computerStep, ComputerStep::aboutToPlan);
    scheduler.advance(1);
    EXPECT_EQ(state().computerStep, ComputerStep::planned);
    EXPECT_EQ(state().candidate, 1);
    EXPECT_EQ(state().target, 1);
    EXPECT_EQ(state().thinkTimeMs, 0);
    EXPECT_EQ(state().firstDirection, Direction::right);
    EXPECT_EQ(state().secondDirection, Direction::right);
    EXPECT_EQ(turnInterval(), 1);
    EXPECT_TRUE(match.timers().clockTimer.running());

    scheduler.advance(1);
    EXPECT_EQ(state().computerStep, ComputerStep::showingDice);
    EXPECT_EQ(turnInterval(), 1000);
    scheduler.advance(1000);
    EXPECT_EQ(state().computerStep, ComputerStep::diceShown);
    scheduler.advance(1);
    EXPECT_EQ(state().computerStep, ComputerStep::showingFirstDirection);
    EXPECT_EQ(turnInterval(), 1); // no swap to show
    scheduler.advance(1);
    EXPECT_EQ(state().computerStep, ComputerStep::showingSecondDirection);
    EXPECT_FALSE(shown(Control::right1).visible);
    EXPECT_EQ(turnInterval(), 500);
    scheduler.advance(500);
    EXPECT_EQ(state().computerStep, ComputerStep::kicking);
    EXPECT_FALSE(shown(Control::right2).visible);
    EXPECT_FALSE(match.timers().flightTimer.running());
    scheduler.advance(1);
    EXPECT_EQ(state().computerStep, ComputerStep::kicked);
    EXPECT_TRUE(match.timers().flightTimer.running());
    EXPECT_FALSE(match.timers().computerTimer.running());
    EXPECT_FALSE(shown(Control::arrow).visible);
}

TEST_F(ComputerTest, TheExchangeOfTheDiceIsShownForHalfASecond)
{
    computerTurn({ 6230, 3040 }, 1, 2);
    scheduler.advance(1000);
    // Candidate 132: target 5, right 2 then up 1, with the dice exchanged.
    EXPECT_EQ(state().computerStep, ComputerStep::planned);
    EXPECT_EQ(state().target, 5);
    EXPECT_EQ(state().candidate, 4);
    EXPECT_EQ(state().thinkTimeMs, 131 * 5);
    EXPECT_EQ(state().firstLegSteps, 2);
    EXPECT_EQ(state().secondLegSteps, 1);
    EXPECT_EQ(state().secondDie, 1);
    EXPECT_EQ(state().firstDirection, Direction::right);
    EXPECT_EQ(state().secondDirection, Direction::up);
    EXPECT_EQ(state().candidateLanding.x, 7040);
    EXPECT_EQ(state().candidateLanding.y, 2635);
    EXPECT_EQ(shown(Control::die1).text, "1");

    scheduler.advance(1 + 1000 + 1);
    EXPECT_EQ(state().computerStep, ComputerStep::showingFirstDirection);
    EXPECT_EQ(shown(Control::die1).text, "2");
    EXPECT_EQ(shown(Control::die2).text, "1");
    EXPECT_EQ(turnInterval(), 500);
    scheduler.advance(500);
    EXPECT_EQ(state().computerStep, ComputerStep::showingSecondDirection);
    scheduler.advance(500);
    EXPECT_EQ(state().computerStep, ComputerStep::kicking);
    scheduler.advance(1);
    EXPECT_EQ(state().computerStep, ComputerStep::kicked);
    // It flies like any kick and lands on the light square: a mark for the computer.
    scheduler.advance(1000);
    EXPECT_EQ(state().ball, (Square { 7040, 2635 }));
    EXPECT_EQ(counter(Control::m2), 1);
}

TEST_F(ComputerTest, AReversingPairIsTakenOnlyWhenItTurnsOnALightSquare)
{
    plan({ 3800, 3445 }, 2, 3);
    EXPECT_EQ(state().computerStep, ComputerStep::planned);
    EXPECT_EQ(state().target, 10);
    EXPECT_EQ(state().candidate, 13);
    EXPECT_EQ(state().thinkTimeMs, 1500);
    EXPECT_EQ(state().firstDirection, Direction::up);
    EXPECT_EQ(state().secondDirection, Direction::down);
    EXPECT_EQ(state().turnPoint.x, 3800);
    EXPECT_EQ(state().turnPoint.y, 2635);
    EXPECT_EQ(state().firstLegSteps, 2);
}

TEST_F(ComputerTest, ThinkTime)
{
    struct Case {
        const char* name;
        Square ball;
        int thinkTimeMs;
        std::vector<int> draws;
        Millis expected;
    };
    const Case cases[] = {
        { "no target reachable, opponent's half", { 4610, 1825 }, 2560, {}, 2560 },
        { "own half, r 6: the rejections count", { 3800, 3445 }, 1500, { 6 }, 1500 },
        { "own half, r 5: a random time", { 3800, 3445 }, 1500, { 5, 4321 }, 4321 },
        { "own half, a short random time is raised to a second", { 3800, 3445 }, 1500, { 1, 200 },
            1000 },
        { "few rejections are raised to a second", { 6230, 3040 }, 655, {}, 1000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        match.context().placeBall(c.ball);
        state().thinkTimeMs = c.thinkTimeMs;
        queueDraws(c.draws);
        EXPECT_EQ(computerPlan::thinkTime(match.context()), c.expected);
        EXPECT_TRUE(random.empty());
    }
}

TEST_F(ComputerTest, WithNoTargetInReachItFallsBack)
{
    using enum Direction;
    struct Case {
        const char* name;
        Square ball;
        int firstDie;
        int secondDie;
        std::vector<int> draws;
        Direction firstDirection;
        Direction secondDirection;
    };
    const Case cases[] = {
        { "middle row, first die larger, r 3: right then down", { 965, 3850 }, 2, 2, { 3 }, right,
            down },
        { "middle row, first die larger, r 8: right then up", { 965, 3850 }, 4, 2, { 8 }, right,
            up },
        { "middle row, second die 1: up then right", { 965, 3850 }, 3, 1, { 2 }, up, right },
        { "middle row, second die 0: both the drawn way", { 965, 3850 }, 4, 0, { 8 }, up, up },
        { "middle row, second die larger, r 9: up then right", { 965, 3850 }, 2, 4, { 9 }, up,
            right },
        { "middle row, second die larger, r 2: down then right", { 965, 3850 }, 3, 5, { 2 }, down,
            right },
        { "middle row, first die 1: right then up", { 965, 3850 }, 1, 3, { 2 }, right, up },
        { "middle row, first die 0: both the drawn way", { 965, 3850 }, 0, 3, { 4 }, down, down },
        { "upper behind row, own half, long second die: right then down", { 965, 3445 }, 3, 3, {},
            right, down },
        { "upper behind row, short second die: right then up", { 965, 3445 }, 2, 2, {}, right, up },
        { "upper behind row, second die 0: up and up", { 965, 3445 }, 2, 0, {}, up, up },
        { "upper behind row, long first die second: down then right", { 965, 3445 }, 3, 5, {}, down,
            right },
        { "upper behind row, short first die second: up then right", { 965, 3445 }, 1, 2, {}, up,
            right },
        { "lower behind row, first die 0: down and down", { 965, 4255 }, 0, 1, {}, down, down },
        { "anywhere else: right and right", { 4610, 1825 }, 1, 1, {}, right, right },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queueDraws(c.draws);
        plan(c.ball, c.firstDie, c.secondDie);
        EXPECT_TRUE(random.empty());
        EXPECT_EQ(state().computerStep, ComputerStep::fellBack);
        EXPECT_EQ(state().thinkTimeMs, 2560);
        EXPECT_EQ(state().firstLegSteps, c.firstDie); // back in the order thrown
        EXPECT_EQ(state().firstDirection, c.firstDirection);
        EXPECT_EQ(state().secondDirection, c.secondDirection);
    }
}

TEST_F(ComputerTest, ACandidateThatWouldCrossAnEdgeIsRejected)
{
    // From (5420, 1825) with 5 and 6, candidate 6 (right 6 then down 5, the dice exchanged)
    // projects onto the light square (7850, 3850), but right along row 1825 the ball would meet
    // the top-right edge. Candidate 17, down 5 then right 6, reaches it by the middle row.
    plan({ 5420, 1825 }, 5, 6);
    EXPECT_EQ(state().target, 4);
    EXPECT_EQ(state().candidate, 17);
    EXPECT_EQ(state().firstDirection, Direction::down);
    EXPECT_EQ(state().secondDirection, Direction::right);
    EXPECT_EQ(state().firstLegSteps, 5);
    EXPECT_EQ(state().thinkTimeMs, (3 * 32 + 16) * 5);
}

TEST_F(ComputerTest, TheComputersStopwatchStartsFullAtItsFirstTick)
{
    state().turnTimer = 1;
    state().secondsPerTurn = 6;
    computerTurn({ 7040, 3850 }, 2, 2);
    scheduler.advance(1000);
    EXPECT_EQ(shown(Control::w2).text, "6");
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_FALSE(shown(Control::swap).enabled);
    EXPECT_FALSE(shown(Control::kick).enabled);
}

} // namespace
} // namespace zorbel::testing
