// Guards New Game's Start and the end of the game against a real save folder: the checks and the
// name rules that stop a match with nothing written, the profiles and setup a start writes, and
// the profiles, records, high scores and end notice a finished match leaves, with ties between
// profiles settled by the order the players are listed in; a drawn match is nobody's win.

#include "game/Game.h"
#include "FilesUnder.h"
#include "LastSecond.h"
#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "headless/RecordingView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

using testing::filesUnder;

SavedSetup twoPlayers(bool timerOn)
{
    return { false, true, "Ann", "Bob", "1 minute", timerOn, !timerOn };
}

class GameTest : public ::testing::Test {
protected:
    GameTest() { game.startUp(); }

    std::string file(const std::string& relative)
    {
        return readWholeFile(save().root() / relative).value_or("-");
    }
    const SaveFolder& save() const { return game.saveFolder(); }
    MatchContext& match() { return game.match().context(); }

    // Plays out the last second of the fourth quarter with these final figures.
    void finishMatch(int points1, int points2, GameValues figures1, GameValues figures2)
    {
        MatchContext& m = match();
        m.setCounter(Control::t1, points1);
        m.setCounter(Control::t2, points2);
        const Control labels1[] = { Control::statot1, Control::m1, Control::bc1, Control::fk1 };
        const Control labels2[] = { Control::statot2, Control::m2, Control::bc2, Control::fk2 };
        for (std::size_t i = 0; i < 4; ++i) {
            m.setCounter(labels1[i], figures1[i + 1]);
            m.setCounter(labels2[i], figures2[i + 1]);
        }
        ASSERT_TRUE(testing::playLastSecond(m, scheduler));
    }

    // Player 2 kicks one step right from (8255, 3850) into the right goal.
    void scoreRightGoal()
    {
        MatchState& s = match().state;
        s.player = 2;
        match().placeBall({ 8255, 3850 });
        s.firstLegSteps = 1;
        s.secondLegSteps = 0;
        s.secondDie = 0;
        s.firstDirection = s.secondDirection = Direction::right;
        s.flightBeat = 1;
        s.reverseKick = ReverseKick::settled;
        match().timers.flightTimer.setInterval(1);
        match().timers.flightTimer.start();
        scheduler.advance(1);
        ASSERT_EQ(s.landing, Landing::goal);
    }

    TemporaryFolder program;
    VirtualScheduler scheduler;
    SeededRandom fallback { 3, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    RecordingView view;
    FixedDate today { "13/12/2026" };
    Game game { scheduler, random, view, program.path(), today };
};

TEST_F(GameTest, StartCreatesNewProfilesSavesTheSetupAndResetsTheBoard)
{
    writeProfile(save(), "Ann", PlayerProfile { 300, 400 });
    const StartOutcome outcome
        = game.start({ true, false, "Ann", "Computer", "3 minutes", true, false }, 8);
    ASSERT_TRUE(outcome.started());
    EXPECT_EQ(save().readProfile("Ann")->rankLevel, 300);
    EXPECT_EQ(
        file("Players/Computer"), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(file("Game/Setup"), "1\r\n0\r\nAnn\r\nComputer\r\n3 minutes\r\n1\r\n0\r\n");
    const MatchState& s = game.match().state();
    EXPECT_EQ(s.humanPlayers, 1);
    EXPECT_EQ(s.minutesPerQuarter, 3);
    EXPECT_EQ(s.secondsPerTurn, 8);
    EXPECT_EQ(s.turnTimer, 1);
    EXPECT_EQ(view.control(Control::p2).text, "Computer");
    EXPECT_TRUE(view.control(Control::bounce).enabled);
}

TEST_F(GameTest, TheComputersStrengthIsKeptAndTakesEffectAtTheNextStart)
{
    const SavedSetup againstTheComputer { true, false, "Ann", "Computer", "1 minute", false, true };
    EXPECT_EQ(game.computerStrength(), ComputerStrength::classic);
    ASSERT_TRUE(game.start(againstTheComputer, 10).started());
    EXPECT_EQ(game.computer().strengthFor(2), ComputerStrength::classic);

    // Chosen during a match: kept at once, played from the next Start.
    for (const ComputerStrength strength : { ComputerStrength::strong, ComputerStrength::easy }) {
        SCOPED_TRACE(strengthName(strength));
        const ComputerStrength playing = game.computer().strengthFor(2);
        ASSERT_TRUE(game.chooseComputerStrength(strength));
        EXPECT_EQ(file("Game/Computer"), std::string(strengthName(strength)) + "\r\n");
        EXPECT_EQ(game.computer().strengthFor(2), playing);
        ASSERT_TRUE(game.start(againstTheComputer, 10).started());
        EXPECT_EQ(game.computer().strengthFor(2), strength);
    }

    // Start-up reads what the folder keeps; a damaged file means Classic.
    for (const auto& [kept, strength] : { std::pair("Strong\r\n", ComputerStrength::strong),
             std::pair("Hard\r\n", ComputerStrength::classic) }) {
        SCOPED_TRACE(kept);
        std::ofstream(save().computerStrengthFile(), std::ios::binary) << kept;
        game.startUp();
        EXPECT_EQ(game.computerStrength(), strength);
    }
}

TEST_F(GameTest, WithTheTimerOffThereIsNoTurnClock)
{
    ASSERT_TRUE(game.start(twoPlayers(false), 8).started());
    EXPECT_EQ(game.match().state().secondsPerTurn, 0);
    EXPECT_EQ(game.match().state().turnTimer, 0);
    EXPECT_EQ(game.match().state().humanPlayers, 2);
}

TEST_F(GameTest, ARefusedStartWritesNothing)
{
    fs::create_directories(save().playersFolder() / "Team");
    const auto before = filesUnder(program.path());
    struct Case {
        const char* name;
        SavedSetup choices;
        std::vector<SetupCheck> failed;
        std::size_t problems;
    };
    const Case cases[] = {
        { "names unchosen", { false, true, "Select", "Select", "1 minute", true, false },
            { SetupCheck::names }, 0 },
        { "no quarter length", { false, true, "Ann", "Bob", "Select", true, false },
            { SetupCheck::quarterLength }, 0 },
        { "a name climbing out of the folder",
            { false, true, "../../evil", "Bob", "1 minute", true, false }, {}, 1 },
        { "a path for player two", { false, true, "Ann", "/tmp/evil", "1 minute", true, false }, {},
            1 },
        { "an empty name", { false, true, "", "Bob", "1 minute", true, false }, {}, 1 },
        { "a name with a trailing space", { false, true, "Ann ", "Bob", "1 minute", true, false },
            {}, 1 },
        { "a name too long", { false, true, std::string(65, 'a'), "Bob", "1 minute", true, false },
            {}, 1 },
        { "a name with a control character",
            { false, true, "A\x07nn", "Bob", "1 minute", true, false }, {}, 1 },
        { "a name that is a folder", { false, true, "Team", "Bob", "1 minute", true, false }, {},
            1 },
        { "two bad names", { false, true, "..", ".", "1 minute", true, false }, {}, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartOutcome outcome = game.start(c.choices, 10);
        EXPECT_FALSE(outcome.started());
        EXPECT_EQ(outcome.failedChecks, c.failed);
        EXPECT_EQ(outcome.problems.size(), c.problems);
        EXPECT_EQ(filesUnder(program.path()), before);
        EXPECT_FALSE(view.control(Control::bounce).enabled);
    }
}

TEST_F(GameTest, TheGoalNoticeNamesTheScorerAsTheSetupSavedIt)
{
    ASSERT_TRUE(game.start({ false, true, "Ann", "Bob", "1 minute", true, false }, 10).started());
    // The setup on disk, not the board, names the scorer.
    std::ofstream(save().gameFolder() / "Setup", std::ios::binary)
        << "0\r\n1\r\nAnn\r\nRobert\r\n1 minute\r\n1\r\n0\r\n";
    scoreRightGoal();
    EXPECT_EQ(view.noticeText(Notice::FormGoal, "Label1"), "Robert");
}

TEST_F(GameTest, TwoNewPlayersFirstTimedMatch)
{
    ASSERT_TRUE(game.start(twoPlayers(true), 10).started());
    finishMatch(120, 45, { 120, 40, 20, 12, 8 }, { 45, 30, 10, 15, 5 });

    // Neither gains by winning: each opponent's stored level was 0. Ann reaches 150.
    EXPECT_EQ(file("Players/Ann"),
        "200\r\n360\r\n120\r\n40\r\n20\r\n12\r\n8\r\n120\r\n40\r\n20\r\n12\r\n8\r\n");
    EXPECT_EQ(file("Players/Bob"),
        "100\r\n175\r\n45\r\n30\r\n10\r\n15\r\n5\r\n45\r\n30\r\n10\r\n15\r\n5\r\n");
    const auto records = save().readRecords();
    ASSERT_TRUE(records);
    EXPECT_EQ((*records)[0], (TableEntry { "13/12/2026", "Ann", 360 }));
    EXPECT_EQ((*records)[7], (TableEntry { "13/12/2026", "Bob", 45 }));
    std::string high = "13/12/2026\r\nAnn\r\n120\r\n13/12/2026\r\nBob\r\n45\r\n";
    for (int i = 2; i < 12; ++i)
        high += "0\r\n0\r\n0\r\n";
    EXPECT_EQ(file("Game/High"), high);

    EXPECT_TRUE(view.isOpen(Notice::FormEnd));
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label2"), "Ann");
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label3"), ""); // a timed match counts
    EXPECT_EQ(view.lastSound(), Sound::applause);
    EXPECT_FALSE(view.control(Control::bounce).enabled);
}

TEST_F(GameTest, ANewPlayerBeatingALevel300Opponent)
{
    writeProfile(
        save(), "Bob", PlayerProfile { 300, 380, { 50, 30, 10, 10, 10 }, { 60, 40, 12, 12, 12 } });
    ASSERT_TRUE(game.start(twoPlayers(true), 8).started());
    finishMatch(40, 30, { 40, 20, 10, 5, 5 }, { 30, 20, 10, 5, 5 });
    EXPECT_EQ(save().readProfile("Ann")->rankLevel, 200); // 100, then the win rule
    // Bob's opponent was stored at 0 before this match: no win for him anyway; his averages
    // fall short of 150, so he drops.
    EXPECT_EQ(save().readProfile("Bob")->rankLevel, 200);
}

TEST_F(GameTest, ADrawnTimedMatchIsNobodysWin)
{
    // Each stands at 200 against an opponent at 200: a win would lift either to 300. Their
    // averages stay far below 150, so without a win both drop.
    const PlayerProfile level200 { 200, 250, { 40, 10, 5, 5, 5 }, { 40, 10, 5, 5, 5 } };
    writeProfile(save(), "Ann", level200);
    writeProfile(save(), "Bob", level200);
    ASSERT_TRUE(game.start(twoPlayers(true), 10).started());
    finishMatch(30, 30, { 30, 5, 1, 2, 2 }, { 30, 5, 1, 2, 2 });
    for (const char* name : { "Ann", "Bob" }) {
        SCOPED_TRACE(name);
        const auto profile = save().readProfile(name);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->rankLevel, 100);
        EXPECT_EQ(profile->rankPoints, 100 + 35 + 8);
    }
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label2"), "Great Game");
}

TEST_F(GameTest, WithTheTimerOffOnlyTheHighScoresChange)
{
    writeProfile(save(), "Bob", PlayerProfile { 300, 380 });
    ASSERT_TRUE(game.start(twoPlayers(false), 10).started());
    const std::string ann = file("Players/Ann");
    const std::string bob = file("Players/Bob");
    finishMatch(30, 30, { 30, 5, 1, 2, 2 }, { 30, 5, 1, 2, 2 });
    EXPECT_EQ(file("Players/Ann"), ann);
    EXPECT_EQ(file("Players/Bob"), bob);
    EXPECT_EQ(file("Game/Records"), "0\r\n");
    EXPECT_TRUE(save().readHighScores());
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label2"), "Great Game");
    // A newcomer's first match, as often as not untimed, says why it left no record, and that
    // its scores went to the high scores all the same.
    EXPECT_EQ(view.noticeText(Notice::FormEnd, "Label3"),
        "Untimed matches are practice: they earn no rank, statistics or records, and their "
        "scores still enter the high-score table.");
}

TEST_F(GameTest, AGarbledProfileCountsAsNewAndAGarbledTableAsEmpty)
{
    ASSERT_TRUE(game.start(twoPlayers(true), 10).started());
    std::ofstream(save().playersFolder() / "Ann", std::ios::binary) << "100\r\nthree hundred\r\n";
    std::ofstream(save().gameFolder() / "High", std::ios::binary)
        << "13/12/2026\r\nonly a few lines\r\n";
    finishMatch(60, 20, { 60, 20, 10, 5, 5 }, { 20, 10, 5, 3, 2 });
    EXPECT_EQ(save().readProfile("Ann")->averages[0], 60); // a first timed match
    const auto high = save().readHighScores();
    ASSERT_TRUE(high);
    EXPECT_EQ((*high)[0].name, "Ann");
    EXPECT_EQ((*high)[2], emptyTableEntry());
}

TEST_F(GameTest, ATieOnRankPointsGoesToTheProfileLaterByName)
{
    // "amy" sorts after "Zed" byte by byte but before it without regard to case, which is the
    // order every machine lists the players in.
    const PlayerProfile leader { 500, 900, { 200, 200, 50, 20, 20 }, { 200, 200, 50, 20, 20 } };
    writeProfile(save(), "Zed", leader);
    writeProfile(save(), "amy", leader);
    ASSERT_TRUE(game.start(twoPlayers(true), 10).started());
    finishMatch(60, 20, { 60, 20, 10, 5, 5 }, { 20, 10, 5, 3, 2 });
    const auto records = save().readRecords();
    ASSERT_TRUE(records);
    EXPECT_EQ((*records)[0], (TableEntry { "13/12/2026", "Zed", 900 })); // High Rank
    EXPECT_EQ((*records)[1], (TableEntry { "13/12/2026", "Zed", 900 })); // Best Rank
}

TEST_F(GameTest, AMissingSetupFallsBackOnTheMatchAsStarted)
{
    ASSERT_TRUE(game.start(twoPlayers(true), 10).started());
    fs::remove(save().gameFolder() / "Setup");
    scoreRightGoal();
    EXPECT_EQ(view.noticeText(Notice::FormGoal, "Label1"), "Bob");
    finishMatch(60, 20, { 60, 20, 10, 5, 5 }, { 20, 10, 5, 3, 2 });
    EXPECT_EQ(save().readProfile("Ann")->averages[0], 60);
}

} // namespace
} // namespace zorbel
