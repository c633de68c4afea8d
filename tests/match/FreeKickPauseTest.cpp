// Guards the pause after a free kick: roll held back while the umpire's notice shows, then the
// turn of the player awarded the ball, half a second later when the computer is to play.

#include "MatchFixture.h"

namespace zorbel::testing {
namespace {

class FreeKickPauseTest : public MatchFixture {
protected:
    // A kick by player 1 that lands on the outside dark square (4610, 1825) at the current time,
    // the umpire's r giving the free kick to `to`.
    void freeKickTo(int to)
    {
        rolledTurn(1, { 4610, 2230 }, 1, 0);
        queueDraws({ to == 1 ? 3 : 8, 0 });
        match.click(Control::up1);
        match.click(Control::up2);
        match.click(Control::kick);
        scheduler.advance(1);
        ASSERT_EQ(state().player, to);
    }
};

TEST_F(FreeKickPauseTest, PlayerOneRollsAfterOneAndAHalfSeconds)
{
    freeKickTo(1);
    // The landing handed the ball over, but the pause's first tick takes roll back at once.
    EXPECT_TRUE(shown(Control::roll).enabled);
    scheduler.advance(1);
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_EQ(match.timers().pauseTimer.interval(), 1500);
    scheduler.advance(1499);
    EXPECT_TRUE(view.isOpen(Notice::Form3));
    EXPECT_FALSE(shown(Control::roll).enabled);
    scheduler.advance(1);
    EXPECT_FALSE(view.isOpen(Notice::Form3));
    EXPECT_TRUE(shown(Control::roll).enabled);
    EXPECT_FALSE(match.timers().pauseTimer.running());
    EXPECT_EQ(match.timers().pauseTimer.interval(), 1);
}

TEST_F(FreeKickPauseTest, TheSecondHumanRollsAfterOneAndAHalfSeconds)
{
    freeKickTo(2);
    scheduler.advance(1 + 1500);
    EXPECT_FALSE(view.isOpen(Notice::Form4));
    EXPECT_TRUE(shown(Control::roll).enabled);
    EXPECT_FALSE(match.timers().computerTimer.running());
    EXPECT_FALSE(match.timers().pauseTimer.running());
}

TEST_F(FreeKickPauseTest, TheComputerStartsItsTurnAfterTwoSeconds)
{
    state().humanPlayers = 1;
    freeKickTo(2);
    // The hand-over started the computer's timer; the pause stops it until the pause is over.
    scheduler.advance(1);
    EXPECT_FALSE(match.timers().computerTimer.running());
    scheduler.advance(1500);
    EXPECT_FALSE(view.isOpen(Notice::Form4));
    EXPECT_EQ(match.timers().pauseTimer.interval(), 500);
    EXPECT_FALSE(match.timers().computerTimer.running());
    scheduler.advance(499);
    EXPECT_FALSE(match.timers().computerTimer.running());
    scheduler.advance(1);
    EXPECT_TRUE(match.timers().computerTimer.running());
    EXPECT_EQ(match.timers().computerTimer.interval(), 1000);
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_FALSE(match.timers().pauseTimer.running());
}

TEST_F(FreeKickPauseTest, ANewMatchEndsAPauseOfTheOldOne)
{
    state().humanPlayers = 1;
    freeKickTo(2);
    match.startNewMatch(
        { .players = 1, .name1 = "Ann", .name2 = "Computer", .minutes = 1, .timerOn = false });
    EXPECT_FALSE(view.isOpen(Notice::Form4));
    scheduler.advance(3000);
    // The new match waits for its bounce: nobody has the ball.
    EXPECT_FALSE(match.timers().computerTimer.running());
    EXPECT_FALSE(match.timers().clockTimer.running());
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_TRUE(shown(Control::bounce).enabled);
}

} // namespace
} // namespace zorbel::testing
