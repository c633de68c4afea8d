// Guards a human's turn: the roll with its dice rules, the pads' first-click-stands, the swap, the
// kick that waits for both pads, and the two hand-over operations.

#include "MatchFixture.h"

#include "match/HandOver.h"

#include <vector>

namespace zorbel::testing {
namespace {

class TurnTest : public MatchFixture { };

struct DiceCase {
    const char* name;
    int secondsGoneInQuarter;
    int quarter;
    int rollAfterBounce;
    std::vector<int> draws;
    int firstDie;
    int secondDie;
};

TEST_F(TurnTest, RollThrowsTheDiceByTheOpeningAndDoubleZeroRules)
{
    const DiceCase cases[] = {
        { "first roll of the match: 1 then 0 is thrown again from 0 to 5", 0, 1, 0, { 1, 0, 3, 4 },
            3, 4 },
        { "thrown again until it no longer reads 10", 0, 1, 0, { 1, 0, 1, 0, 5, 5 }, 5, 5 },
        { "0 then 1 is no opening fault", 0, 1, 0, { 0, 1 }, 0, 1 },
        { "5 and 5 stand", 0, 1, 0, { 5, 5 }, 5, 5 },
        { "1 then 0 stands once the clock has ticked", 3, 1, 0, { 1, 0 }, 1, 0 },
        { "1 then 0 stands in the second quarter", 0, 2, 0, { 1, 0 }, 1, 0 },
        { "double zero, r 1 to 5: the first die becomes 1", 5, 1, 0, { 0, 0, 5 }, 1, 0 },
        { "double zero, r 6 to 10: the second die becomes 1", 5, 1, 0, { 0, 0, 6 }, 0, 1 },
        { "opening redraw of 0 and 0, then the double-zero rule", 0, 1, 0, { 1, 0, 0, 0, 10 }, 0,
            1 },
        { "a 6 is thrown in open play", 5, 2, 0, { 6, 6 }, 6, 6 },
        { "after a bounce the dice go to 5", 5, 2, 1, { 5, 2 }, 5, 2 },
    };
    for (const DiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        state().secondsGoneInQuarter = c.secondsGoneInQuarter;
        state().quarter = c.quarter;
        state().rollAfterBounce = c.rollAfterBounce;
        queueDraws(c.draws);
        match.click(Control::roll);
        EXPECT_TRUE(random.empty());
        EXPECT_EQ(state().firstLegSteps, c.firstDie);
        EXPECT_EQ(state().secondLegSteps, c.secondDie);
        EXPECT_EQ(state().secondDie, c.secondDie);
        EXPECT_EQ(shown(Control::die1).text, std::to_string(c.firstDie));
        EXPECT_EQ(shown(Control::die2).text, std::to_string(c.secondDie));
        EXPECT_EQ(state().rollAfterBounce, 0);
    }
}

TEST_F(TurnTest, DiceDrawsOutsideTheirRangeAreRefused)
{
    // After a centre bounce a 6 cannot be thrown; nor can the opening redraw throw one.
    state().rollAfterBounce = 1;
    state().secondsGoneInQuarter = 5;
    queueDraws({ 6 });
    EXPECT_THROW(match.click(Control::roll), ScriptedDrawError);

    state().rollAfterBounce = 0;
    state().secondsGoneInQuarter = 0;
    state().quarter = 1;
    queueDraws({ 1, 0, 6 });
    EXPECT_THROW(match.click(Control::roll), ScriptedDrawError);
}

TEST_F(TurnTest, RollStartsTheClockAndHandsTheControlsToTheDice)
{
    state().player = 2;
    state().turnTimer = 1;
    state().secondsPerTurn = 8;
    state().minutesPerQuarter = 3;
    match.context().setCounter(Control::min, 0);
    queueDraws({ 2, 3 });
    match.click(Control::roll);

    EXPECT_EQ(shown(Control::w2).text, "8");
    EXPECT_EQ(shown(Control::w1).text, "0");
    EXPECT_EQ(shown(Control::min).text, "3");
    EXPECT_TRUE(match.timers().clockTimer.running());
    EXPECT_EQ(state().reverseKick, ReverseKick::pending);
    EXPECT_EQ(state().flightBeat, 1);
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_TRUE(shown(Control::kick).enabled);
    EXPECT_TRUE(shown(Control::swap).enabled);
    for (Control arrow : padArrows)
        EXPECT_TRUE(shown(arrow).enabled);
}

TEST_F(TurnTest, TheFirstClickOnEachPadStands)
{
    rolledTurn(1, board::centre, 3, 2);
    match.click(Control::up1);
    match.click(Control::down1);
    EXPECT_EQ(state().firstDirection, Direction::up);
    EXPECT_EQ(state().firstPadClicks, 2);
    EXPECT_FALSE(shown(Control::up1).visible);
    EXPECT_TRUE(shown(Control::down1).visible);
    EXPECT_EQ(state().secondDirection, Direction::none);
}

TEST_F(TurnTest, KickWaitsForBothPads)
{
    rolledTurn(1, board::centre, 3, 2);
    match.click(Control::lefty1);
    match.click(Control::kick);
    EXPECT_FALSE(match.timers().flightTimer.running());
    EXPECT_TRUE(shown(Control::kick).enabled);
    EXPECT_EQ(state().firstPadClicks, 1);

    match.click(Control::up2);
    match.click(Control::kick);
    EXPECT_TRUE(match.timers().flightTimer.running());
    EXPECT_EQ(match.timers().flightTimer.interval(), 1);
    EXPECT_EQ(state().firstPadClicks, 0);
    EXPECT_FALSE(shown(Control::kick).enabled);
    EXPECT_FALSE(shown(Control::swap).enabled);
    EXPECT_FALSE(shown(Control::right2).enabled);
    EXPECT_FALSE(shown(Control::arrow).visible);
}

TEST_F(TurnTest, SwapAfterAimingExchangesTheStepsButKeepsTheDirections)
{
    rolledTurn(1, board::centre, 3, 5);
    match.click(Control::up1);
    match.click(Control::lefty2);
    match.click(Control::swap);
    EXPECT_EQ(state().firstLegSteps, 5);
    EXPECT_EQ(state().secondLegSteps, 3);
    EXPECT_EQ(state().secondDie, 3);
    EXPECT_EQ(shown(Control::die1).text, "5");
    EXPECT_EQ(state().firstDirection, Direction::up);
    EXPECT_EQ(state().secondDirection, Direction::left);

    match.click(Control::kick);
    scheduler.advance(1 + 250 * 7);
    // Five steps up, then three to the left.
    EXPECT_EQ(state().ball, (Square { 4610 - 3 * 405, 3850 - 5 * 405 }));
}

TEST_F(TurnTest, GivingTheBallToPlayerOnePointsTheArrowLeftAndEnablesRoll)
{
    match.context().placeBall({ 3800, 3445 });
    giveBallTo(match.context(), 1);
    EXPECT_EQ(shown(Control::arrow).text, "<");
    EXPECT_EQ(shown(Control::arrow).x, 3800 - 260);
    EXPECT_EQ(shown(Control::arrow).y, 3445 + 30);
    EXPECT_TRUE(shown(Control::arrow).visible);
    EXPECT_TRUE(shown(Control::roll).enabled);
}

TEST_F(TurnTest, GivingTheBallToPlayerTwoStartsTheComputerOrWaitsForTheSecondHuman)
{
    match.context().placeBall({ 5420, 2635 });
    state().computerStep = ComputerStep::showingSecondDirection;
    state().humanPlayers = 1;
    match.context().enable(Control::roll);
    giveBallTo(match.context(), 2);
    EXPECT_TRUE(match.timers().computerTimer.running());
    EXPECT_EQ(match.timers().computerTimer.interval(), 1000);
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_EQ(state().computerStep, ComputerStep::aboutToPlan);
    EXPECT_EQ(state().diceToThrow, 1);
    EXPECT_EQ(state().candidateLanding.x, 5420);
    EXPECT_EQ(state().candidateLanding.y, 2635);
    EXPECT_EQ(shown(Control::arrow).text, ">");
    EXPECT_EQ(shown(Control::arrow).x, 5420 + 385);

    state().humanPlayers = 2;
    giveBallTo(match.context(), 2);
    EXPECT_FALSE(match.timers().computerTimer.running());
    EXPECT_TRUE(shown(Control::roll).enabled);
    EXPECT_FALSE(shown(Control::kick).enabled);
}

} // namespace
} // namespace zorbel::testing
