// Guards the difficulty update: the higher rank level of the two players sets the difficulty and
// the seconds per turn; new players and the computer count as Beginners.

#include "game/Difficulty.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "game/RankTable.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

// Writes player profiles into a temporary save folder, runs the difficulty update on two names and
// checks the text and seconds it leaves. The update rewrites the Difficulty it is handed, so the
// helper takes one by value and returns the changed copy. The last test checks lookups in the rank
// table.
class DifficultyTest : public ::testing::Test {
protected:
    DifficultyTest() { save.prepare(); }

    void playerAt(const std::string& name, int level)
    {
        writeProfile(save, name, PlayerProfile { level });
    }

    Difficulty update(
        const std::string& name1, const std::string& name2, bool onePlayer, Difficulty shown = {})
    {
        updateDifficulty(save, name1, name2, onePlayer, shown);
        return shown;
    }

    TemporaryFolder program;
    SaveFolder save { program.path() };
};

TEST_F(DifficultyTest, ANewPlayerAgainstTheComputerPlaysAsABeginner)
{
    // Neither name has a profile on disk here.
    const Difficulty shown = update("Newcomer", "Computer", true);
    EXPECT_EQ(shown.levelName, "Beginner");
    EXPECT_EQ(shown.timePerTurnText, "Beginner 10 secs");
    EXPECT_EQ(shown.secondsPerTurn, 10);
}

TEST_F(DifficultyTest, TheHigherLevelSetsTheDifficultyWhicheverPlayerHoldsIt)
{
    playerAt("Ann", 300);
    playerAt("Bob", 200);
    EXPECT_EQ(update("Ann", "Bob", false).levelName, "Amateur");
    const Difficulty shown = update("Bob", "Ann", false);
    EXPECT_EQ(shown.levelName, "Amateur");
    EXPECT_EQ(shown.timePerTurnText, "Amateur 8 secs");
    EXPECT_EQ(shown.secondsPerTurn, 8);
}

TEST_F(DifficultyTest, TheComputerCountsAsABeginnerWhateverItsProfileHolds)
{
    playerAt("Ann", 400);
    playerAt("Computer", 500);
    // The computer's stored 500 would give Pro; ProAm comes from Ann's 400.
    const Difficulty shown = update("Ann", "Computer", true);
    EXPECT_EQ(shown.levelName, "ProAm");
    EXPECT_EQ(shown.secondsPerTurn, 7);
}

TEST_F(DifficultyTest, AnEditedLevelOffTheRanksCountsAsTheNearestRank)
{
    playerAt("Odd", 260);
    // 260 is 40 below Amateur's 300 but 60 above the rank at 200. Starting from Beginner values
    // makes an update that changes nothing fail.
    const Difficulty before { "Beginner", "Beginner 10 secs", 10 };
    const Difficulty shown = update("Odd", "Computer", true, before);
    EXPECT_EQ(shown.levelName, "Amateur");
    EXPECT_EQ(shown.secondsPerTurn, 8);
}

TEST(RankTable, HoldsTheFiveLevels)
{
    ASSERT_EQ(ranks.size(), 5u);
    EXPECT_EQ(rankByLevel(500)->abbreviation, "Pro");
    EXPECT_EQ(rankByLevel(400)->name, "ProAm");
    EXPECT_EQ(rankByName("Novice")->secondsPerTurn, 9);
    // Level 0, which a new profile holds, is no rank, so the lookup gives null and its result
    // needs a check before use.
    EXPECT_EQ(rankByLevel(0), nullptr);
}

} // namespace
} // namespace zorbel
