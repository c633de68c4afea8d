// Guards a player's history against failing files: a save file that cannot be read, written or put
// in place at the end of a match or at Start leaves every old file byte for byte as it was, no
// temporary file behind, and a sentence for the player.

#include "FailingFileSystem.h"
#include "LastSecond.h"
#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "headless/RecordingView.h"
#include "save/FileSet.h"

#include <gtest/gtest.h>

#include <map>

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using testing::FailingFileSystem;
using Failure = FailingFileSystem::Failure;

// Every file under the folder with its bytes.
std::map<std::string, std::string> contentsUnder(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            contents[fs::relative(entry.path(), folder).string()]
                = readWholeFile(entry.path()).value_or("<unreadable>");
    }
    return contents;
}

class SaveFailureTest : public ::testing::Test {
protected:
    SaveFailureTest()
    {
        game.startUp();
        // Two players with a history, and a match between them that is about to end.
        writeProfile(save(), "Ann", PlayerProfile { 300, 420, { 100, 20, 10, 5, 5 } });
        writeProfile(save(), "Bob", PlayerProfile { 200, 310, { 90, 20, 10, 5, 5 } });
        EXPECT_TRUE(
            game.start({ false, true, "Ann", "Bob", "1 minute", true, false }, 8).started());
    }

    const SaveFolder& save() const { return game.saveFolder(); }

    void finishMatch()
    {
        MatchContext& m = game.match().context();
        m.setCounter(Control::t1, 30);
        m.setCounter(Control::t2, 12);
        ASSERT_TRUE(testing::playLastSecond(m, scheduler));
    }

    TemporaryFolder program;
    VirtualScheduler scheduler;
    SeededRandom random { 3, SeededRandom::Reseeding::Never };
    RecordingView view;
    FixedDate today { "13/12/2026" };
    FailingFileSystem files;
    Game game { scheduler, random, view, program.path(), today, files };
};

TEST_F(SaveFailureTest, AFileThatFailsAtTheEndOfAMatchLeavesEveryFileAsItWas)
{
    const struct {
        Failure failure;
        const char* file;
        const char* shown;
        const char* what;
    } cases[] = {
        { Failure::look, "Ann", "Save/Players/Ann", "cannot be read" },
        { Failure::look, "High", "Save/Game/High", "cannot be read" },
        { Failure::read, "Ann", "Save/Players/Ann", "cannot be read" },
        { Failure::read, "Players", "Save/Players", "cannot be read" },
        { Failure::read, "Bob", "Save/Players/Bob", "cannot be read" },
        { Failure::read, "Records", "Save/Game/Records", "cannot be read" },
        { Failure::read, "High", "Save/Game/High", "cannot be read" },
        { Failure::write, "Ann", "Save/Players/Ann", "could not be written" },
        { Failure::write, "Bob", "Save/Players/Bob", "could not be written" },
        { Failure::write, "Records", "Save/Game/Records", "could not be written" },
        { Failure::write, "High", "Save/Game/High", "could not be written" },
        { Failure::link, "Records", nullptr, nullptr },
        { Failure::putInPlace, "Ann", nullptr, nullptr },
        { Failure::putInPlace, "Bob", nullptr, nullptr },
        { Failure::putInPlace, "Records", nullptr, nullptr },
        { Failure::putInPlace, "High", nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " failing, case " + std::to_string(&c - cases));
        ASSERT_TRUE(
            game.start({ false, true, "Ann", "Bob", "1 minute", true, false }, 8).started());
        const auto before = contentsUnder(save().root());
        files.failOn(c.failure, c.file);
        finishMatch();
        files.failOn(Failure::none, "");

        EXPECT_EQ(contentsUnder(save().root()), before); // no file changed, none left behind
        ASSERT_TRUE(game.saveProblem().has_value());
        const std::string expected = c.shown
            ? "The match was not saved: " + std::string(c.shown) + " " + c.what
                + ", so every file was left as it was."
            : "The match was not saved: its files could not be put in place, so every file was "
              "left as it was.";
        EXPECT_EQ(*game.saveProblem(), expected);
        EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label3"), expected);
    }
}

TEST_F(SaveFailureTest, AMatchSavedWholeSaysNothing)
{
    finishMatch();
    EXPECT_FALSE(game.saveProblem().has_value());
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label3"), "");
    EXPECT_EQ(save().readProfile("Ann")->rankLevel, 200); // 30 points drop Ann's average below 150
    EXPECT_EQ(save().readHighScores()->front().name, "Ann");
}

TEST_F(SaveFailureTest, AGarbledFileIsSetAsideBeforeAFreshOneTakesItsPlace)
{
    replaceFile(save().highFile(), "High scores, kept by hand\r\n");
    replaceFile(save().playersFolder() / "Ann", "300\r\n420\r\nsee Bob\r\n");
    finishMatch();
    EXPECT_FALSE(game.saveProblem().has_value());
    EXPECT_EQ(
        readWholeFile(save().root() / "Set aside/Game/High"), "High scores, kept by hand\r\n");
    EXPECT_EQ(readWholeFile(save().root() / "Set aside/Players/Ann"), "300\r\n420\r\nsee Bob\r\n");
    EXPECT_EQ(save().readHighScores()->front().name, "Ann");
    // Counted as a fresh profile: a first timed match, won against a higher level.
    EXPECT_EQ(save().readProfile("Ann")->rankLevel, 200);
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label3"),
        "Save/Players/Ann was garbled: its old bytes are kept in Save/Set aside/Players/Ann. "
        "Save/Game/High was garbled: its old bytes are kept in Save/Set aside/Game/High.");
    EXPECT_EQ(save().players(), (std::vector<std::string> { "Ann", "Bob" }));

    // Set aside again, the first bytes kept stay where they are.
    replaceFile(save().highFile(), "garbled again");
    ASSERT_TRUE(game.start({ false, true, "Ann", "Bob", "1 minute", true, false }, 8).started());
    finishMatch();
    EXPECT_EQ(
        readWholeFile(save().root() / "Set aside/Game/High"), "High scores, kept by hand\r\n");
    EXPECT_EQ(readWholeFile(save().root() / "Set aside/Game/High (2)"), "garbled again");
}

TEST_F(SaveFailureTest, AFailedStartWritesNothingAtAll)
{
    const struct {
        Failure failure;
        const char* file;
    } cases[] = {
        { Failure::look, "Cat" },
        { Failure::look, "Setup" },
        { Failure::write, "Cat" },
        { Failure::write, "Dan" },
        { Failure::write, "Setup" },
        { Failure::putInPlace, "Cat" },
        { Failure::putInPlace, "Dan" },
        { Failure::putInPlace, "Setup" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " failing, case " + std::to_string(&c - cases));
        const auto before = contentsUnder(save().root());
        files.failOn(c.failure, c.file);
        const StartOutcome outcome
            = game.start({ false, true, "Cat", "Dan", "2 minutes", true, false }, 8);
        files.failOn(Failure::none, "");
        EXPECT_FALSE(outcome.started());
        EXPECT_FALSE(outcome.problems.empty());
        EXPECT_EQ(contentsUnder(save().root()), before);
        EXPECT_EQ(game.match().state().minutesPerQuarter, 1); // the match in progress is untouched
    }
}

TEST_F(SaveFailureTest, AGarbledFileThatCannotBeSetAsideStaysWhereItIs)
{
    replaceFile(save().highFile(), "High scores, kept by hand\r\n");
    const auto before = contentsUnder(save().root());
    files.failOn(Failure::link, "High"); // as when Set aside is on another file system
    finishMatch();
    files.failOn(Failure::none, "");
    EXPECT_EQ(contentsUnder(save().root()), before);
    EXPECT_EQ(game.saveProblem(),
        "The match was not saved: Save/Game/High is garbled and could not be set aside, so every "
        "file was left as it was.");
}

TEST_F(SaveFailureTest, AProfileThatCannotBeReadIsLeftOutOfTheRankRecordsAndSaid)
{
    writeProfile(save(), "Zed", PlayerProfile { 500, 990, { 150 } });
    files.failOn(Failure::read, "Zed");
    finishMatch();
    files.failOn(Failure::none, "");
    EXPECT_FALSE(game.saveProblem().has_value());
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label3"),
        "Save/Players/Zed could not be read, so it was left out of the rank records.");
    const auto records = save().readRecords();
    ASSERT_TRUE(records.has_value());
    for (const TableEntry& record : *records)
        EXPECT_NE(record.name, "Zed");
    EXPECT_EQ(save().readProfile("Zed")->rankPoints, 990); // and left as it was
}

TEST_F(SaveFailureTest, StartUpMakesATableOnlyWhenTheSystemSaysItIsMissing)
{
    fs::remove(save().highFile());
    files.failOn(Failure::look, "High");
    game.startUp();
    files.failOn(Failure::none, "");
    EXPECT_FALSE(fs::exists(save().highFile()));
    game.startUp();
    EXPECT_EQ(readWholeFile(save().highFile()), emptyScoreTableBytes());
}

TEST(SaveFolderLock, AFolderThatCannotBeHeldIsNotTouched)
{
    const struct {
        const char* what;
        void (*make)(const fs::path&);
    } locks[] = {
        { "a folder", [](const fs::path& lock) { fs::create_directory(lock); } },
        { "a dangling link", [](const fs::path& lock) { fs::create_symlink("nowhere", lock); } },
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.what);
        TemporaryFolder program;
        fs::create_directories(program.path() / "Save" / "Game");
        lock.make(program.path() / "Save" / "Game" / ".zorbel-running.lock");
        VirtualScheduler scheduler;
        SeededRandom random { 3, SeededRandom::Reseeding::Never };
        RecordingView view;
        FixedDate today { "13/12/2026" };
        Game game { scheduler, random, view, program.path(), today };
        EXPECT_EQ(game.startUp(),
            "Zorbel could not lock the save folder " + (program.path() / "Save").string()
                + ", so this copy ends without touching it.");
        EXPECT_FALSE(fs::exists(program.path() / "Save" / "Game" / "High"));
        EXPECT_FALSE(fs::exists(program.path() / "Save" / "Game" / "Records"));
    }
}

TEST_F(SaveFailureTest, StartUpRemovesTheGamesOwnLeftoversOnly)
{
    const fs::path leftover = save().playersFolder() / (std::string(temporaryPrefix) + "abc123");
    replaceFile(leftover, "half a profile");
    replaceFile(save().playersFolder() / "Eve", "1\r\n");
    game.startUp();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(save().playersFolder() / "Eve"));
}

} // namespace
} // namespace zorbel
