// Guards the ball's flight and landing: reverse kicks and their turn point, the walls and edges
// with the stop rule, marks, umpire's decisions, plain landings, goals and behinds, and the timing
// of the flight's steps.

#include "MatchFixture.h"

#include <vector>

namespace zorbel::testing {
namespace {

// Plays whole kicks on a virtual clock and checks where the ball stops, who has it next and what
// was counted. A kick is a roll, a pad for each die and the kick button; the flight timer then
// moves the ball one square of 405 units per tick until the landing is judged. Landings on dark
// squares take two queued draws, the umpire's r and the whistle, while the others take none. Tests
// that loop over cases share one match, so counters run on from case to case and the ball is
// placed anew for each kick.
class FlightTest : public MatchFixture { };

// One kick and its outcome. The dice give the length of the two legs and the arrows their
// directions; a die of 0 makes a leg of no steps, which lets a case test one leg alone.
struct FlightCase {
    const char* name;
    Square from;
    int firstDie;
    Control firstArrow;
    int secondDie;
    Control secondArrow;
    std::vector<int> landingDraws; // the umpire's r and the whistle, on a dark square
    // The square after walls, edges and the stop rule have had their say, not simply the sum of
    // both legs.
    Square rest;
    int nextPlayer; // player 1 kicks; who has the ball after
};

TEST_F(FlightTest, BallComesToRestWhereTheRulesSay)
{
    using enum Control;
    // In the first case six steps up lead from y 3850 to the wall at 1420, where the ball may not
    // rest, so it goes one square back to 1825. In the second the turn point (3800, 2635) is
    // light, so the last step goes down to 3040. With a first die of 0 the starting square itself
    // is the turn point, which is why the same two pads go down from (3800, 3850) and up from the
    // centre.
    const FlightCase cases[] = {
        { "centre, up 3 then down 3: plain turn point, top wall, stop rule, outside dark square",
            board::centre, 3, up1, 3, down2, { 7, 0 }, { 4610, 1825 }, 2 },
        { "(3800, 3850), up 3 then down 1: light turn point, the ball turns back", { 3800, 3850 },
            3, up1, 1, down2, {}, { 3800, 3040 }, 2 },
        { "up 0 then down 2 from a light square: the second leg goes down", { 3800, 3850 }, 0, up1,
            2, down2, {}, { 3800, 4660 }, 2 },
        { "up 0 then down 4 from the centre: the ball goes up four", board::centre, 0, up1, 4,
            down2, {}, { 4610, 2230 }, 2 },
        { "last step onto the top wall: rests one square below", { 4205, 2635 }, 3, up1, 0, right2,
            {}, { 4205, 1825 }, 2 },
        { "last step onto the bottom wall: rests one square above", { 4205, 5065 }, 3, down1, 0,
            right2, {}, { 4205, 5875 }, 2 },
        { "first leg meets an edge: the whole rest of the kick turns", { 1370, 3445 }, 2, up1, 1,
            lefty2, {}, { 1775, 2635 }, 2 },
        { "second leg meets an edge: only the second leg turns", { 2585, 2635 }, 1, up1, 3, lefty2,
            {}, { 1775, 2635 }, 2 },
        { "bottom-right edge in the first leg: right becomes up", { 7445, 4660 }, 2, right1, 1,
            down2, {}, { 8255, 4255 }, 2 },
        { "mark on a light square: the kicker keeps the ball", board::centre, 2, right1, 0, up2, {},
            { 5420, 3850 }, 1 },
        { "plain square: the ball passes to the other player", board::centre, 1, right1, 1, up2, {},
            { 5015, 3445 }, 2 },
        { "middle dark square, r 6: the kicker keeps the ball", { 3395, 3850 }, 1, lefty1, 0, up2,
            { 6, 3 }, { 2990, 3850 }, 1 },
        { "middle dark square, r 7: the other player gets it", { 3395, 3850 }, 1, lefty1, 0, up2,
            { 7, 3 }, { 2990, 3850 }, 2 },
        { "outside dark square, r 5: player 1", { 4610, 2635 }, 2, up1, 0, up2, { 5, 10 },
            { 4610, 1825 }, 1 },
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        playKick(1, c.from, c.firstDie, c.firstArrow, c.secondDie, c.secondArrow, c.landingDraws);
        // Nothing left in the queue shows that a dark square asked for both of its draws.
        EXPECT_TRUE(random.empty());
        EXPECT_EQ(state().ball, c.rest);
        EXPECT_EQ(state().player, c.nextPlayer);
        EXPECT_FALSE(match.timers().flightTimer.running());
        EXPECT_FALSE(match.timers().clockTimer.running());
    }
}

TEST_F(FlightTest, ReverseKickWithoutALightTurnPointCarriesOnInTheFirstDirection)
{
    // Three steps up from the centre give the turn point, 3850 - 3 x 405 = 2635. It is not light,
    // so the second leg carries on upwards.
    playKick(1, board::centre, 3, Control::up1, 3, Control::down2, { 7, 0 });
    EXPECT_EQ(state().reverseKick, ReverseKick::withoutTurnPoint);
    EXPECT_EQ(state().turnPoint.x, 4610);
    EXPECT_EQ(state().turnPoint.y, 2635);
    EXPECT_EQ(state().secondDirection, Direction::down); // set by the top wall after the carry-on
    EXPECT_TRUE(shown(Control::ball3).visible);
    EXPECT_FALSE(shown(Control::ballt).visible);
}

TEST_F(FlightTest, SixAndSixAlongTheMiddleRowEndsInTheLeftGoalWithStepsToSpare)
{
    // The goal square at x 560 is ten steps from the centre at 4610, two fewer than the twelve
    // rolled. Player 2 kicks, yet the left goal counts for player 1: the end decides who scores,
    // not the kicker.
    playKick(2, board::centre, 6, Control::lefty1, 6, Control::lefty2);
    EXPECT_EQ(state().landing, Landing::goal);
    EXPECT_EQ(counter(Control::g1), 1);
    EXPECT_EQ(counter(Control::t1), 6);
    EXPECT_EQ(counter(Control::g2), 0);
    // Passing over dark and light squares counted nothing.
    EXPECT_EQ(counter(Control::m2), 0);
    EXPECT_EQ(counter(Control::fk1) + counter(Control::fk2), 0);
    // The two steps left over are cleared, or they would carry into the next flight.
    EXPECT_EQ(state().firstLegSteps, 0);
    EXPECT_EQ(state().secondLegSteps, 0);
    // The ball is put back on the centre at once, but stays hidden while the goal is celebrated.
    EXPECT_EQ(state().ball, board::centre);
    EXPECT_FALSE(shown(Control::ball1).visible);
    EXPECT_EQ(shown(Control::goal).x, 750);
    EXPECT_EQ(shown(Control::goal).y, 3900);
    EXPECT_TRUE(match.timers().celebrationTimer.running());
    EXPECT_EQ(state().player, 2); // the centre bounce decides who has it next
    EXPECT_FALSE(shown(Control::roll).enabled);
}

TEST_F(FlightTest, TheGoalTakesTenStepsAndEndsTheFlightAtOnce)
{
    rolledTurn(1, board::centre, 6, 6);
    match.click(Control::lefty1);
    match.click(Control::lefty2);
    match.click(Control::kick);
    // The first step comes after 1 ms and the others 250 ms apart, so the tenth is due at 2251 ms.
    // One millisecond earlier the ball is on the ninth square, 4610 - 9 x 405 = 965.
    scheduler.advance(1 + 9 * 250 - 1);
    EXPECT_EQ(state().ball, (Square { 965, 3850 }));
    scheduler.advance(1);
    EXPECT_EQ(state().landing, Landing::goal);
    EXPECT_FALSE(match.timers().flightTimer.running());
    // The celebration begins on its own timer one millisecond later, not inside the flight's last
    // tick.
    EXPECT_EQ(match.timers().celebrationTimer.interval(), 1);
}

// A kick from two squares outside a behind, with the labels, flag and kick-in expected. The end
// reached fixes all of these, whoever kicked.
struct BehindCase {
    const char* name;
    Square from;
    int firstDie;
    Control firstArrow;
    Control scoreLabel;
    Control totalLabel;
    Landing landing;
    Square flag;
    Square kickIn;
    // The player who takes the kick-in: the one the behind was not counted for.
    int defender;
};

TEST_F(FlightTest, BehindsCountForTheirEndAndTheDefendersKickIn)
{
    using enum Control;
    const BehindCase cases[] = {
        { "left upper behind", { 1370, 3445 }, 2, lefty1, b1, t1, Landing::leftBehind,
            { 750, 3580 }, board::leftKickIn, 2 },
        { "left lower behind", { 1370, 4255 }, 2, lefty1, b1, t1, Landing::leftBehind,
            { 750, 4250 }, board::leftKickIn, 2 },
        { "right upper behind", { 7850, 3445 }, 2, right1, b2, t2, Landing::rightBehind,
            { 8640, 3580 }, board::rightKickIn, 1 },
        { "right lower behind", { 7850, 4255 }, 2, right1, b2, t2, Landing::rightBehind,
            { 8640, 4250 }, board::rightKickIn, 1 },
    };
    for (const BehindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Points add up over the cases, so the test compares with the total before the kick.
        const int before = counter(c.totalLabel);
        // Two steps reach the behind. The second pad points the same way, so this is no reverse
        // kick, and its three steps must be dropped once the ball has scored.
        playKick(1, c.from, c.firstDie, c.firstArrow, 3, c.firstArrow == lefty1 ? lefty2 : right2);
        EXPECT_EQ(state().landing, c.landing);
        EXPECT_EQ(counter(c.totalLabel), before + 1);
        EXPECT_EQ(shown(behind).x, c.flag.x);
        EXPECT_EQ(shown(behind).y, c.flag.y);
        EXPECT_EQ(state().ball, c.kickIn);
        EXPECT_EQ(state().player, c.defender);
        // The kick-in waits for the end of the celebration.
        EXPECT_FALSE(shown(roll).enabled);
    }
}

TEST_F(FlightTest, AMarkByPlayerTwoKeepsTheBallWithPlayerTwo)
{
    // Two steps right lead to (5420, 3850), a light square. A mark counts in the Stats as well,
    // and the ball stays with the kicker.
    playKick(2, { 4610, 3850 }, 2, Control::right1, 0, Control::up2);
    EXPECT_EQ(counter(Control::m2), 1);
    EXPECT_EQ(counter(Control::statot2), 1);
    EXPECT_EQ(state().player, 2);
    EXPECT_EQ(shown(Control::arrow).text, ">");
    EXPECT_TRUE(shown(Control::ball2).visible);
    EXPECT_FALSE(shown(Control::ball1).visible);
    EXPECT_TRUE(shown(Control::roll).enabled);
}

// One decision of the umpire: where the ball lands, who kicked, the r drawn, and the player who
// gets the free kick.
struct UmpireCase {
    const char* name;
    Square square;
    int kicker;
    int r;
    int freeKickTo;
};

TEST_F(FlightTest, TheUmpireDecidesOnDarkSquares)
{
    // On an outside square r up to 5 gives the ball to player 1 and from 6 to player 2; these
    // cases let the other player kick, to show that the kicker has no say. On a middle square r up
    // to 6 favours the kicker and from 7 the opponent. The cases sit on both sides of each limit.
    const UmpireCase cases[] = {
        { "outside, r 5: player 1 whoever kicked", { 4610, 1825 }, 2, 5, 1 },
        { "outside, r 6: player 2 whoever kicked", { 4610, 1825 }, 1, 6, 2 },
        { "middle, r 1: the kicker", { 6230, 3850 }, 2, 1, 2 },
        { "middle, r 6: the kicker", { 6230, 3850 }, 1, 6, 1 },
        { "middle, r 7: the other player", { 6230, 3850 }, 1, 7, 2 },
        { "middle, r 10: the other player", { 2990, 3850 }, 2, 10, 1 },
    };
    for (const UmpireCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters and the sound count run on through the loop, so each is read before the
        // kick and must then be exactly one higher.
        const int freeKicks = counter(c.freeKickTo == 1 ? Control::fk1 : Control::fk2);
        const int stats = counter(c.freeKickTo == 1 ? Control::statot1 : Control::statot2);
        const int sounds = view.soundCount();
        // One step up onto the square from the square below it.
        playKick(c.kicker, { c.square.x, c.square.y + 405 }, 1, Control::up1, 0, Control::up2,
            { c.r, 4 });
        EXPECT_EQ(state().ball, c.square);
        EXPECT_EQ(state().player, c.freeKickTo);
        EXPECT_EQ(counter(c.freeKickTo == 1 ? Control::fk1 : Control::fk2), freeKicks + 1);
        EXPECT_EQ(counter(c.freeKickTo == 1 ? Control::statot1 : Control::statot2), stats + 1);
        EXPECT_EQ(view.soundCount(), sounds + 1);
        // The second draw picks the whistle: 4 gives this call, while a draw of 0 gives
        // umpireCall101.
        EXPECT_EQ(view.lastSound(), Sound::umpireCall105);
        EXPECT_TRUE(shown(Control::ball3).visible);
    }
}

TEST_F(FlightTest, TheNoticeNamesTheSideOfTheFreeKick)
{
    rolledTurn(2, { 4610, 2230 }, 1, 0);
    // An r of 1 on an outside square awards the ball to player 1 although player 2 kicked, so
    // Form3 opens and Form4 stays closed.
    queueDraws({ 1, 0 });
    match.click(Control::up1);
    match.click(Control::up2);
    match.click(Control::kick);
    scheduler.advance(1);
    EXPECT_TRUE(view.isOpen(Notice::Form3));
    EXPECT_FALSE(view.isOpen(Notice::Form4));
    EXPECT_EQ(view.lastSound(), Sound::umpireCall101);
    EXPECT_TRUE(match.timers().pauseTimer.running());
}

TEST_F(FlightTest, EveryStepTakesOneTickAndTheStopwatchIsHeldInFlight)
{
    // A turnTimer of 1 means the stopwatch is counting. The flight changes it to 2 to hold it and
    // the landing puts it back to 1.
    state().turnTimer = 1;
    state().secondsPerTurn = 10;
    rolledTurn(1, board::centre, 1, 1);
    match.click(Control::right1);
    match.click(Control::down2);
    match.click(Control::kick);
    scheduler.advance(1);
    EXPECT_EQ(state().ball, (Square { 5015, 3850 }));
    EXPECT_EQ(state().turnTimer, 2);
    // The first tick comes after 1 ms and then sets the pace of 250 ms for the steps that follow.
    EXPECT_EQ(match.timers().flightTimer.interval(), 250);
    scheduler.advance(249);
    EXPECT_EQ(state().ball, (Square { 5015, 3850 }));
    scheduler.advance(1);
    EXPECT_EQ(state().ball, (Square { 5015, 4255 }));
    EXPECT_EQ(state().turnTimer, 1);
    EXPECT_FALSE(match.timers().flightTimer.running());
    EXPECT_TRUE(shown(Control::up1).visible);
    EXPECT_TRUE(shown(Control::roll).enabled);
    EXPECT_FALSE(shown(Control::kick).enabled);
}

TEST_F(FlightTest, AFlightWithoutARollFirstWaitsOneIdleTick)
{
    // As on the computer's first kick after the program starts: nothing set `flightBeat` to 1 yet.
    state().player = 2;
    // With the beat at 0 the first tick moves nothing, so the ball is still on the centre after 1
    // ms and takes its first step at 251 ms.
    state().flightBeat = 0;
    // Settled means that the turn point is not tested in this flight.
    state().reverseKick = ReverseKick::settled;
    state().firstLegSteps = 1;
    state().secondLegSteps = 1;
    state().secondDie = 1;
    state().firstDirection = Direction::right;
    state().secondDirection = Direction::right;
    // The timer is started directly, since the kick button and the roll before it would set up the
    // state this test needs to be absent.
    match.context().timers.flightTimer.setInterval(1);
    match.context().timers.flightTimer.start();
    scheduler.advance(1);
    EXPECT_EQ(state().ball, board::centre);
    scheduler.advance(250);
    EXPECT_EQ(state().ball, (Square { 5015, 3850 }));
}

} // namespace
} // namespace zorbel::testing
