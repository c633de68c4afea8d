// Guards the game clock: the countdown of a quarter, the stopwatch of the player in possession and
// its time-up, the quarter's end with the frozen scoreboard rows, and the end of the match.

#include "MatchFixture.h"

#include <tuple>

namespace zorbel::testing {
namespace {

// Plays quarters second by second on a virtual clock and checks what each tick does to the
// countdown, the stopwatches and the match. The first roll, not the bounce, starts the clock, so
// the tests bounce and roll before they let time pass. Within one tick a stopwatch may run out
// first and the quarter end after it; both hand over to other timers, whose later ticks are
// checked too. Tests reach late moments quickly by writing the quarter or the seconds gone
// straight into the match state.
class GameClockTest : public MatchFixture {
protected:
    // A one-minute quarter just opened by a bounce won by player 1, who has rolled 2 and 3.
    void rolledAfterBounce(bool timerOn = false)
    {
        // A new match on each call lets a test call this more than once and start again from 1:00.
        match.startNewMatch({ .players = 2,
            .name1 = "Ann",
            .name2 = "Bob",
            .minutes = 1,
            .timerOn = timerOn,
            .secondsPerTurn = 6 });
        // The higher draw wins, so 9 against 1 gives player 1 the ball. The order of these two
        // numbers decides whose stopwatch runs.
        queueDraws({ 9, 1 });
        match.click(Control::bounce);
        queueDraws({ 2, 3 });
        match.click(Control::roll);
    }

    std::string clockShown() const
    {
        // `sec2` holds the tens and `sec1` the units, each a label of its own, so 50 seconds read
        // as "5" and "0".
        return shown(Control::min).text + ":" + shown(Control::sec2).text
            + shown(Control::sec1).text;
    }

    void seconds(int count) { scheduler.advance(1000 * static_cast<Millis>(count)); }
};

TEST_F(GameClockTest, AOneMinuteQuarterCountsDownAndEndsInItsLastTick)
{
    rolledAfterBounce();
    EXPECT_EQ(clockShown(), "1:00");
    seconds(1);
    EXPECT_EQ(clockShown(), "0:59");
    seconds(9);
    EXPECT_EQ(clockShown(), "0:50");
    // 1 + 9 + 49 = 59 seconds have passed here. The sixtieth tick both shows 0:00 and opens the
    // second quarter, with no further tick between.
    seconds(49);
    EXPECT_EQ(clockShown(), "0:01");
    EXPECT_EQ(state().quarter, 1);
    seconds(1);
    EXPECT_EQ(clockShown(), "0:00");
    EXPECT_EQ(state().quarter, 2);
    EXPECT_EQ(state().secondsGoneInQuarter, 0);
    EXPECT_FALSE(match.timers().clockTimer.running());
}

TEST_F(GameClockTest, TheQuarterEndFreezesItsRowAndWaitsForTheBounce)
{
    rolledAfterBounce();
    match.context().setCounter(Control::g1, 2);
    match.context().setCounter(Control::b1, 1);
    // Two goals of six points and one behind make 13.
    match.context().setCounter(Control::t1, 13);
    match.context().setCounter(Control::b2, 4);
    match.context().setCounter(Control::t2, 4);
    // A tune is set playing so that the quarter's end has something to silence.
    view.playSound(Sound::startUpTune);
    seconds(60);

    EXPECT_TRUE(view.isOpen(Notice::Form1st));
    EXPECT_FALSE(view.soundPlaying());
    for (auto [frozen, value, left] : { std::tuple { Control::g1a, "2", 480 },
             { Control::b1a, "1", 750 }, { Control::t1a, "13", 1020 }, { Control::b2a, "4", 7830 },
             { Control::t2a, "4", 8100 } }) {
        SCOPED_TRACE(controlName(frozen));
        EXPECT_EQ(shown(frozen).text, value);
        EXPECT_TRUE(shown(frozen).visible);
        EXPECT_EQ(shown(frozen).x, left);
        EXPECT_EQ(shown(frozen).y, 630);
    }
    // Goals and behinds start again; points run on; the live row moves down.
    EXPECT_EQ(shown(Control::g1).text, "0");
    EXPECT_EQ(shown(Control::b2).text, "0");
    EXPECT_EQ(shown(Control::t1).text, "13");
    EXPECT_EQ(shown(Control::t2).y, 800);
    EXPECT_EQ(shown(Control::g1).x, 480);

    EXPECT_EQ(state().ball, board::centre);
    EXPECT_FALSE(shown(Control::ball1).visible);
    EXPECT_FALSE(shown(Control::arrow).visible);
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_FALSE(shown(Control::kick).enabled);
    // With roll, kick and pads dark, the bounce is the way into the next quarter.
    EXPECT_TRUE(shown(Control::bounce).enabled);
    EXPECT_TRUE(shown(Control::bounce).visible);
    EXPECT_FALSE(shown(Control::up1).enabled);
    EXPECT_TRUE(shown(Control::up1).visible);
}

TEST_F(GameClockTest, EachBreakFillsItsOwnRow)
{
    struct Case {
        int quarter;
        Control frozenGoals;
        int frozenTop;
        Notice notice;
        int liveTop;
    };
    // The live row moves down to the height where the next break will freeze its figures: 800
    // after the first quarter is the frozen row of the second.
    const Case cases[] = {
        { 1, Control::g1a, 630, Notice::Form1st, 800 },
        { 2, Control::g1b, 800, Notice::Form2nd, 960 },
        { 3, Control::g1c, 960, Notice::Form3rd, 1130 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarter);
        rolledAfterBounce();
        // Set after the roll, because starting the match puts it back in its first quarter. The
        // goals take the same number, so a row filled from the wrong quarter would show.
        state().quarter = c.quarter;
        match.context().setCounter(Control::g1, c.quarter);
        seconds(60);
        EXPECT_EQ(state().quarter, c.quarter + 1);
        EXPECT_EQ(shown(c.frozenGoals).text, std::to_string(c.quarter));
        EXPECT_EQ(shown(c.frozenGoals).y, c.frozenTop);
        EXPECT_TRUE(view.isOpen(c.notice));
        EXPECT_EQ(shown(Control::g1).y, c.liveTop);
        view.closeNotice(c.notice);
    }
}

TEST_F(GameClockTest, TheFourthQuarterEndsTheMatch)
{
    rolledAfterBounce();
    // Jumping to the last quarter passes no break, so no earlier row has been frozen.
    state().quarter = 4;
    match.context().setCounter(Control::t1, 31);
    match.context().setCounter(Control::t2, 44);
    match.context().setCounter(Control::g2, 3);
    seconds(60);
    // A quarter of 5 stands for a match that is over. The points are copied to the final totals
    // and the host is told once.
    EXPECT_EQ(state().quarter, 5);
    EXPECT_EQ(state().finalPoints1, 31);
    EXPECT_EQ(state().finalPoints2, 44);
    EXPECT_EQ(host.endsOfGame(), 1);
    EXPECT_EQ(shown(Control::g2).text, "3"); // the last quarter's figures stay in the live row
    EXPECT_FALSE(shown(Control::g1c).visible);
    for (Notice notice : allNotices)
        EXPECT_FALSE(view.isOpen(notice)) << noticeName(notice);
}

TEST_F(GameClockTest, OnlyThePossessorsStopwatchRunsAndOnlyWithTheTimerOn)
{
    rolledAfterBounce(true);
    // A value other than 0 shows that the waiting player's stopwatch is left alone, rather than
    // having stopped at 0.
    match.context().setCounter(Control::w2, 4);
    EXPECT_EQ(shown(Control::w1).text, "6");
    seconds(3);
    EXPECT_EQ(shown(Control::w1).text, "3");
    EXPECT_EQ(shown(Control::w2).text, "4");

    // With the timer off both stopwatches stand at 0 and stay there, instead of counting down
    // below it.
    rolledAfterBounce(false);
    seconds(30);
    EXPECT_EQ(shown(Control::w1).text, "0");
    EXPECT_EQ(shown(Control::w2).text, "0");
}

TEST_F(GameClockTest, ARunOutStopwatchGivesTheBallAwayWithoutAFreeKick)
{
    rolledAfterBounce(true);
    // The match began with two humans; this makes player 2 the computer from here on, so the
    // time-up must prepare a computer's turn.
    state().humanPlayers = 1;
    match.click(Control::up1);
    // Read after the bounce, which has already given its winner a Stats point. A time-up adds
    // none, unlike a free kick.
    const int stats = counter(Control::statot1) + counter(Control::statot2);
    // Five of the six seconds leave 1 on the stopwatch and the ball with player 1; the sixth
    // brings it to 0 and gives the ball away.
    seconds(5);
    EXPECT_EQ(state().player, 1);
    seconds(1);
    EXPECT_EQ(state().player, 2);
    EXPECT_EQ(shown(Control::w1).text, "0");
    EXPECT_FALSE(match.timers().clockTimer.running());
    EXPECT_TRUE(view.isOpen(Notice::Form4));
    EXPECT_EQ(shown(Control::arrow).text, ">");
    EXPECT_EQ(shown(Control::arrow).x, board::centre.x + 385);
    EXPECT_EQ(counter(Control::fk2), 0);
    EXPECT_EQ(counter(Control::statot1) + counter(Control::statot2), stats);
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_FALSE(shown(Control::kick).enabled);
    // The pads are shown but dark: the loser cannot steer the computer's kick.
    EXPECT_TRUE(shown(Control::up1).visible);
    EXPECT_FALSE(shown(Control::down1).enabled);
    EXPECT_EQ(state().computerStep, ComputerStep::aboutToPlan);
    EXPECT_TRUE(match.timers().pauseTimer.running());
    EXPECT_EQ(clockShown(), "0:54"); // the second of the time-up counted on the clock

    // The pause then starts the computer's turn, two seconds later.
    scheduler.advance(2000);
    EXPECT_FALSE(match.timers().computerTimer.running());
    scheduler.advance(1);
    EXPECT_TRUE(match.timers().computerTimer.running());
}

TEST_F(GameClockTest, PlayerTwoRunningOutGivesPlayerOneTheBallAfterAPause)
{
    match.startNewMatch({ .players = 2,
        .name1 = "Ann",
        .name2 = "Bob",
        .minutes = 1,
        .timerOn = true,
        .secondsPerTurn = 6 });
    queueDraws({ 1, 9 }); // Bob wins the bounce
    match.click(Control::bounce);
    queueDraws({ 2, 3 });
    match.click(Control::roll);
    EXPECT_EQ(shown(Control::w2).text, "6");
    seconds(6);
    EXPECT_EQ(state().player, 1);
    EXPECT_TRUE(view.isOpen(Notice::Form3));
    EXPECT_EQ(shown(Control::arrow).text, "<");
    EXPECT_EQ(counter(Control::fk1), 0);
    // Roll is dark from the time-up itself, and the pause gives it back after 1 + 1500 ms.
    EXPECT_FALSE(shown(Control::roll).enabled);
    scheduler.advance(1500);
    EXPECT_FALSE(shown(Control::roll).enabled);
    scheduler.advance(1);
    EXPECT_FALSE(view.isOpen(Notice::Form3));
    EXPECT_TRUE(shown(Control::roll).enabled);
}

TEST_F(GameClockTest, AStopwatchAlreadyAtZeroCountsOnWithoutATimeUp)
{
    rolledAfterBounce(true);
    // The time-up belongs to the tick that brings the stopwatch down to exactly 0. Starting from 0
    // the next ticks give -1 and -2, and the ball stays where it is.
    match.context().setCounter(Control::w1, 0);
    seconds(2);
    EXPECT_EQ(shown(Control::w1).text, "-2");
    EXPECT_EQ(state().player, 1);
    EXPECT_FALSE(view.isOpen(Notice::Form4));
}

TEST_F(GameClockTest, ATimeUpInTheQuartersLastSecondHandsTheBallToNobody)
{
    rolledAfterBounce(true);
    state().humanPlayers = 1;
    // 54 seconds gone and 6 on the stopwatch make both run out in the same tick, the sixtieth.
    state().secondsGoneInQuarter = 54;
    seconds(6);
    // The time-up came first, then the quarter ended in the same tick.
    EXPECT_EQ(state().quarter, 2);
    EXPECT_EQ(state().player, 2);
    EXPECT_TRUE(view.isOpen(Notice::Form4));
    EXPECT_TRUE(match.timers().pauseTimer.running());
    EXPECT_FALSE(match.timers().clockTimer.running());

    // Longer than the 2001 ms after which the computer would otherwise begin. The pause closes its
    // notice and stops, but starts no turn, because the quarter is waiting for its bounce.
    scheduler.advance(3000);
    EXPECT_FALSE(view.isOpen(Notice::Form4));
    EXPECT_FALSE(match.timers().pauseTimer.running());
    EXPECT_FALSE(match.timers().computerTimer.running());
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_TRUE(shown(Control::bounce).enabled);

    // The next quarter starts with the bounce, and nothing of the old pause gets in its way.
    queueDraws({ 9, 1 });
    match.click(Control::bounce);
    EXPECT_TRUE(shown(Control::roll).enabled);
}

TEST_F(GameClockTest, AQuarterEndingInFlightJudgesNoLandingAndTimesTheNextTurn)
{
    rolledAfterBounce(true);
    // The second passed before the kick brings this to 59, so the quarter ends exactly 1000 ms
    // after the kick.
    state().secondsGoneInQuarter = 58;
    match.click(Control::lefty1);
    match.click(Control::lefty2);
    seconds(1);
    match.click(Control::kick);
    // Steps fall at 1, 251, 501 and 751 ms. The fifth and last of this 2 and 3 kick would be due
    // at 1001 ms, just after the quarter's end, so the ball never lands.
    scheduler.advance(300);
    EXPECT_EQ(state().turnTimer, 2);
    scheduler.advance(700);
    EXPECT_EQ(state().quarter, 2);
    EXPECT_FALSE(match.timers().flightTimer.running());
    EXPECT_EQ(state().ball, board::centre);
    EXPECT_FALSE(shown(Control::ball1).visible);
    // The held stopwatch is set back to counting although no landing did it; otherwise the next
    // turn would go untimed.
    EXPECT_EQ(state().turnTimer, 1);
    // Time enough for a flight left running to take its last step and be judged, which would move
    // the ball or raise one of the counters.
    scheduler.advance(2000);
    EXPECT_EQ(state().ball, board::centre);
    EXPECT_EQ(counter(Control::m1) + counter(Control::fk1) + counter(Control::fk2), 0);
}

} // namespace
} // namespace zorbel::testing
