// Guards the celebration of a score: the notice and its cheer, five flashes of the flag, the rest
// of 1500 ms after a goal or 500 ms after a behind, then the bounce or the kick-in.

#include "MatchFixture.h"

namespace zorbel::testing {
namespace {

class CelebrationTest : public MatchFixture {
protected:
    // A one-step kick from `from` to the left onto the goal or a behind, at virtual time 1
    // after the kick.
    void scoreLeft(int kicker, Square from)
    {
        // The steps are 1 and 0, so the first arrow carries the ball one square and the second
        // adds nothing.
        rolledTurn(kicker, from, 1, 0);
        match.click(Control::lefty1);
        match.click(Control::lefty2);
        match.click(Control::kick);
        // This lands the ball and sets the score. The notice opens a millisecond later, which is
        // why the tests advance once more before looking for it.
        scheduler.advance(1);
    }
};

TEST_F(CelebrationTest, AGoalFlashesItsFlagThenWaitsForTheBounce)
{
    scoreLeft(2, { 965, 3850 });
    // Stops the test here if the kick did not score, since the rest depends on it.
    ASSERT_EQ(state().landing, Landing::goal);
    EXPECT_EQ(view.noticeText(Notice::FormGoal, "Label1"), "Ann"); // the left goal is player 1's
    scheduler.advance(1);
    EXPECT_TRUE(view.isOpen(Notice::FormGoal));
    EXPECT_EQ(view.lastSound(), Sound::crowd);
    EXPECT_TRUE(shown(Control::goal).visible);
    // The flag is already showing when the loop starts. Odd ticks hide it and even ticks show it,
    // so it has been visible five times when the ninth tick leaves it hidden.
    for (int flash = 1; flash <= 9; ++flash) {
        scheduler.advance(150);
        EXPECT_EQ(shown(Control::goal).visible, flash % 2 == 0) << "tick " << flash + 1;
    }
    EXPECT_EQ(match.timers().celebrationTimer.interval(), 1500);
    // Stops one millisecond short of the rest's end, so that the next one pins the closing to
    // exactly 1500.
    scheduler.advance(1499);
    EXPECT_TRUE(view.isOpen(Notice::FormGoal));
    scheduler.advance(1);
    EXPECT_FALSE(view.isOpen(Notice::FormGoal));
    EXPECT_FALSE(match.timers().celebrationTimer.running());
    // The step is back at 1, ready for the next score.
    EXPECT_EQ(state().celebrationStep, 1);
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_TRUE(shown(Control::bounce).visible);
    EXPECT_TRUE(shown(Control::bounce).enabled);
    EXPECT_FALSE(shown(Control::ball1).visible);
    EXPECT_FALSE(shown(Control::arrow).visible);
}

TEST_F(CelebrationTest, AfterABehindTheDefendersKickIn)
{
    scoreLeft(1, { 965, 3445 });
    ASSERT_EQ(state().landing, Landing::leftBehind);
    scheduler.advance(1);
    EXPECT_TRUE(view.isOpen(Notice::FormPoint1));
    EXPECT_EQ(view.lastSound(), Sound::yeah);
    EXPECT_TRUE(shown(Control::behind).visible);
    // The nine flag ticks take 1350 ms and the rest 500, so 1849 ms is the last moment before the
    // kick-in.
    scheduler.advance(9 * 150 + 499);
    EXPECT_FALSE(shown(Control::roll).enabled);
    scheduler.advance(1);
    EXPECT_FALSE(view.isOpen(Notice::FormPoint1));
    EXPECT_TRUE(shown(Control::ball1).visible);
    EXPECT_EQ(shown(Control::ball1).x, board::leftKickIn.x);
    // The arrow points right, away from the left end where the ball is kicked in.
    EXPECT_EQ(shown(Control::arrow).text, ">");
    EXPECT_TRUE(shown(Control::roll).enabled);
    EXPECT_FALSE(shown(Control::kick).enabled);
}

TEST_F(CelebrationTest, AgainstTheComputerItsKickInStartsASecondLater)
{
    // With one human, player 2 is the computer, and player 2 is the side that kicks in after a
    // left behind.
    state().humanPlayers = 1;
    scoreLeft(1, { 965, 4255 });
    scheduler.advance(1 + 9 * 150 + 500);
    EXPECT_EQ(state().player, 2);
    EXPECT_TRUE(match.timers().computerTimer.running());
    EXPECT_FALSE(shown(Control::roll).enabled);
    EXPECT_EQ(state().computerStep, ComputerStep::aboutToPlan);
    // The plan is made after one more second; until then roll stays disabled for the human.
    scheduler.advance(1000);
    EXPECT_NE(state().computerStep, ComputerStep::aboutToPlan);
}

TEST_F(CelebrationTest, ARightBehindCheersWithAGiggleAndPlayerOneKicksIn)
{
    // One step right from 8255 reaches the right behind square at 8660, 4255.
    rolledTurn(2, { 8255, 4255 }, 1, 0);
    match.click(Control::right1);
    match.click(Control::right2);
    match.click(Control::kick);
    // Two milliseconds cover both the landing and the opening of the notice.
    scheduler.advance(2);
    EXPECT_TRUE(view.isOpen(Notice::FormPoint2));
    EXPECT_EQ(view.lastSound(), Sound::giggle);
    scheduler.advance(9 * 150 + 500);
    EXPECT_EQ(state().player, 1);
    EXPECT_EQ(shown(Control::arrow).text, "<");
    EXPECT_TRUE(shown(Control::roll).enabled);
}

} // namespace
} // namespace zorbel::testing
