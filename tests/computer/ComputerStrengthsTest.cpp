// Guards the computer at its three strengths and on either side: Easy now and then passes over the
// best target it can reach, Strong kicks its best candidate with Classic's pacing and draws, and
// as player 1 in a match between computers it plays the same plan in the mirror.

#include "MatchFixture.h"

#include "computer/ComputerPlan.h"
#include "match/HandOver.h"

namespace zorbel::testing {
namespace {

using enum Direction;

class ComputerStrengthsTest : public MatchFixture {
protected:
    // The computer, at the strength, for player 1 or 2 of a match between computers.
    void computerFor(int player, ComputerStrength strength)
    {
        state().humanPlayers = 0;
        computer.playAs(strength, strength);
        state().betweenComputers = true;
        state().player = player;
        state().secondsGoneInQuarter = 10;
        state().quarter = 2;
    }

    // The ball handed to the computer on `from`, its dice queued.
    void computerTurn(Square from, int firstDie, int secondDie)
    {
        match.context().placeBall(from);
        giveBallTo(match.context(), state().player);
        queueDraws({ firstDie, secondDie });
    }

    // The plan alone, with the dice as thrown and shown.
    void plan(Square from, int firstDie, int secondDie)
    {
        match.context().placeBall(from);
        state().firstLegSteps = firstDie;
        state().secondLegSteps = secondDie;
        state().secondDie = secondDie;
        match.context().setCounter(Control::die1, firstDie);
        match.context().setCounter(Control::die2, secondDie);
        state().thinkTimeMs = 0;
        computerPlan::plan(match.context(), computer.strengthFor(state().player));
    }

    Millis turnInterval() const { return match.timers().computerTimer.interval(); }
};

TEST_F(ComputerStrengthsTest, EasySometimesPassesOverTheBestTargetItCanReach)
{
    struct Case {
        const char* name;
        Square ball;
        int draw; // Easy's: 1 to 3 passes over
        int target;
        Direction first;
        Direction second;
        int thinkTimeMs;
    };
    const Case cases[] = {
        { "before goal, 4: the goal, as Classic", { 7040, 3850 }, 4, 1, right, right, 0 },
        { "before goal, 3: the light square (5420, 3850) instead", { 7040, 3850 }, 3, 7, left, left,
            (1 + 5 * 32 + 30) * 5 },
        { "on the kick-in square, 1: nothing else in reach, the goal after all", { 8255, 3850 }, 1,
            1, right, right, (1 + 15 * 32) * 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        computerFor(2, ComputerStrength::easy);
        queueDraws({ c.draw });
        plan(c.ball, 2, 2);
        EXPECT_TRUE(random.empty());
        EXPECT_EQ(state().computerStep, ComputerStep::planned);
        EXPECT_EQ(state().target, c.target);
        EXPECT_EQ(state().firstDirection, c.first);
        EXPECT_EQ(state().secondDirection, c.second);
        EXPECT_EQ(state().thinkTimeMs, c.thinkTimeMs);
    }
}

TEST_F(ComputerStrengthsTest, EasyDrawsNothingMoreWhenItFallsBack)
{
    computerFor(2, ComputerStrength::easy);
    queueDraws({ 7 }); // the fallback's own draw on the middle row
    plan({ 965, 3850 }, 2, 2);
    EXPECT_TRUE(random.empty());
    EXPECT_EQ(state().computerStep, ComputerStep::fellBack);
}

TEST_F(ComputerStrengthsTest, StrongKicksItsBestCandidateAtClassicsPace)
{
    // From (7040, 2230) with 1 and 5 Classic reaches none of its targets and kicks right and
    // right. Strong kicks down 1, then right 5, which turns down at the top-right edge onto the
    // light square (7850, 3850): a mark two steps before goal.
    computerFor(2, ComputerStrength::strong);
    computerTurn({ 7040, 2230 }, 1, 5);
    scheduler.advance(1000);
    EXPECT_EQ(state().computerStep, ComputerStep::fellBack);
    EXPECT_EQ(state().firstDirection, down);
    EXPECT_EQ(state().secondDirection, right);
    EXPECT_EQ(state().firstLegSteps, 1);
    EXPECT_EQ(state().secondLegSteps, 5);
    // The think time is Classic's for the same search: 512 rejections.
    scheduler.advance(1);
    EXPECT_EQ(state().computerStep, ComputerStep::showingDice);
    EXPECT_EQ(turnInterval(), 2560);
    scheduler.advance(2560 + 1);
    EXPECT_EQ(state().computerStep, ComputerStep::showingFirstDirection);
    EXPECT_EQ(turnInterval(), 1); // the dice as thrown
    scheduler.advance(1);
    EXPECT_FALSE(shown(Control::down1).visible);
    scheduler.advance(500 + 1);
    EXPECT_FALSE(shown(Control::right2).visible);
    EXPECT_EQ(state().computerStep, ComputerStep::kicked);
    scheduler.advance(1 + 6 * 250);
    EXPECT_EQ(state().ball, (Square { 7850, 3850 }));
    EXPECT_EQ(counter(Control::m2), 1);
    EXPECT_TRUE(random.empty());
}

TEST_F(ComputerStrengthsTest, EveryStrengthDrawsWhatClassicDraws)
{
    // On the middle row with no target in reach Classic's fallback draws once; in its own half
    // the think time draws too. Easy and Strong take the same draws, no more: the plan's draw
    // and the think time's two are all that the queue holds after the dice.
    for (const ComputerStrength strength : computerStrengths) {
        SCOPED_TRACE(strengthName(strength));
        match.startNewMatch({ .players = 2, .name1 = "Ann", .name2 = "Bob" });
        computerFor(2, strength);
        computerTurn({ 965, 3850 }, 2, 2);
        queueDraws({ 3, 5, 2000 });
        scheduler.advance(1001);
        EXPECT_TRUE(random.empty());
        EXPECT_EQ(state().computerStep, ComputerStep::showingDice);
        EXPECT_EQ(turnInterval(), 2000);
    }
}

TEST_F(ComputerStrengthsTest, AsPlayerOneClassicPlaysThePlanInTheMirror)
{
    struct Case {
        const char* name;
        Square ball;
        int firstDie;
        int secondDie;
        int target;
        int candidate;
        Direction first;
        Direction second;
        Square landing;
    };
    const Case cases[] = {
        { "before the left goal, 2 and 2: left and left", { 2180, 3850 }, 2, 2, 1, 1, left, left,
            { 560, 3850 } },
        { "(2990, 3040), 1 and 2: left 2 then up 1 onto (2180, 2635)", { 2990, 3040 }, 1, 2, 5, 4,
            left, up, { 2180, 2635 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        computerFor(1, ComputerStrength::classic);
        plan(c.ball, c.firstDie, c.secondDie);
        EXPECT_EQ(state().computerStep, ComputerStep::planned);
        EXPECT_EQ(state().target, c.target);
        EXPECT_EQ(state().candidate, c.candidate);
        EXPECT_EQ(state().firstDirection, c.first);
        EXPECT_EQ(state().secondDirection, c.second);
        EXPECT_EQ(state().candidateLanding, c.landing);
    }
}

TEST_F(ComputerStrengthsTest, AsPlayerOneItKicksForTheLeftGoalOnItsOwnStopwatch)
{
    computerFor(1, ComputerStrength::classic);
    state().turnTimer = 1;
    state().secondsPerTurn = 7;
    computerTurn({ 1775, 3850 }, 2, 2);
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_EQ(shown(Control::arrow).text, "<");
    scheduler.advance(1000);
    EXPECT_EQ(shown(Control::w1).text, "7");
    // Thinking, showing and flying: the ball reaches the left goal for player 1.
    scheduler.advance(5000);
    EXPECT_EQ(counter(Control::g1), 1);
    EXPECT_EQ(counter(Control::t1), 6);
}

TEST_F(ComputerStrengthsTest, AfterAFreeKickToPlayerOneTheComputerPlaysOn)
{
    computerFor(1, ComputerStrength::classic);
    // Player 2's kick rests on the outside dark square (4610, 1825) and the umpire gives the free
    // kick to player 1 (r 2, whistle 0): the pause over, the computer's turn starts for player 1.
    state().player = 2;
    match.context().placeBall({ 4610, 3850 });
    state().firstLegSteps = 3;
    state().secondLegSteps = 3;
    state().secondDie = 3;
    state().firstDirection = up;
    state().secondDirection = up;
    state().reverseKick = ReverseKick::settled;
    state().flightBeat = 1;
    queueDraws({ 2, 0 });
    // The flight starts as the computer's kick starts it: up 6, the wall, one step back down.
    match.context().timers.flightTimer.setInterval(1);
    match.context().timers.flightTimer.start();
    scheduler.advance(1 + 250 * 6);
    EXPECT_EQ(state().ball, (Square { 4610, 1825 }));
    EXPECT_EQ(state().player, 1);
    EXPECT_EQ(counter(Control::fk1), 1);
    scheduler.advance(2001);
    EXPECT_TRUE(match.timers().computerTimer.running());
    EXPECT_FALSE(shown(Control::roll).enabled);
}

} // namespace
} // namespace zorbel::testing
