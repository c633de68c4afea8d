// Guards which matches the game keeps as replays: a match played to its end is kept after the
// end of the game's other files, an abandoned one is not, and a replay that cannot be kept is one
// sentence on the end notice that never stops those files.

#include "LastSecond.h"
#include "core/DateSource.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "game/MatchRecorder.h"
#include "headless/RecordingView.h"
#include "save/ReplayFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel {
namespace {

// A date whose file stamp is fixed too, so the replay's file name is known.
class FixedStamp final : public DateSource {
public:
    std::string today() const override { return "13/12/2026"; }
    std::string fileStamp() const override { return "2026-12-13 20-15-00"; }
};

class ReplayKeepingTest : public ::testing::Test {
protected:
    ReplayKeepingTest() { game.startUp(); }

    void start()
    {
        ASSERT_TRUE(
            game.start({ false, true, "Ann", "Bob \"B\"", "1 minute", true, false }, 10).started());
    }
    void playOneTurn()
    {
        random.queue(7); // the bounce: Ann 7, Bob 3
        random.queue(3);
        game.match().click(Control::bounce);
        random.queue(4);
        random.queue(2);
        game.match().click(Control::roll);
        scheduler.advance(250);
        game.match().click(Control::right1);
        game.match().click(Control::up2);
        game.match().click(Control::kick);
        scheduler.advance(2000);
    }
    void finish() { ASSERT_TRUE(testing::playLastSecond(game.match().context(), scheduler)); }

    TemporaryFolder program;
    VirtualScheduler scheduler;
    SeededRandom fallback { 3, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    RecordingView view;
    FixedStamp date;
    Game game { scheduler, random, view, program.path(), date };
};

TEST_F(ReplayKeepingTest, AMatchPlayedToItsEndIsKeptAsAScriptOfItsSetupDrawsAndClicks)
{
    start();
    playOneTurn();
    finish();
    ASSERT_TRUE(game.lastReplay());
    const std::string& replay = *game.lastReplay();
    // Every draw first, in the order they were made, then the clicks, each after its wait,
    // written short.
    EXPECT_TRUE(replay.starts_with("# Zorbel replay 2\r\n"
                                   "new 2 \"Ann\" \"Bob \"\"B\"\"\" 1 on\r\n"
                                   "set clock 10\r\n"
                                   "rng 7 3 4 2"))
        << replay;
    EXPECT_NE(replay.find("\r\nclicks 0b 0r 250r1 0u2 0k\r\nwait "), std::string::npos) << replay;
    EXPECT_TRUE(replay.ends_with("expect t2c 0\r\n# end of replay\r\n")) << replay;
    EXPECT_EQ(keptReplays(game.saveFolder()),
        std::vector<std::string> { "2026-12-13 20-15-00 Ann v Bob _B_.zs" });
    std::ifstream kept(game.saveFolder().replaysFolder() / "2026-12-13 20-15-00 Ann v Bob _B_.zs",
        std::ios::binary);
    // The file records when it was kept on its second line, a comment to every reader.
    std::string keptText = replay;
    keptText.insert(keptText.find('\n') + 1, "# kept 2026-12-13 20-15-00\r\n");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), keptText);
}

TEST_F(ReplayKeepingTest, AMatchAbandonedForANewOneIsNotKept)
{
    start();
    playOneTurn();
    start();
    finish();
    ASSERT_TRUE(game.lastReplay());
    // The record starts again with the new match: the abandoned match's clicks are gone.
    EXPECT_EQ(game.lastReplay()->find("click"), std::string::npos);
    EXPECT_EQ(keptReplays(game.saveFolder()).size(), 1u);
}

TEST_F(ReplayKeepingTest, AReplayThatCannotBeKeptIsSaidAndTheMatchIsStillSaved)
{
    // A file stands where the replays folder belongs.
    std::ofstream(game.saveFolder().replaysFolder()) << "not a folder";
    start();
    finish();
    EXPECT_FALSE(game.saveProblem());
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label3"),
        "The replay of this match could not be kept in Save/Replays.");
    EXPECT_TRUE(view.isOpen(Notice::FormEnd));
    // An empty table reads as nothing: the match's scores went in.
    EXPECT_TRUE(game.saveFolder().readHighScores());
}

} // namespace
} // namespace zorbel
