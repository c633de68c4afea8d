// Guards the New Game form without its window: what a click on each box does to the others, the
// names the lists offer and the ones put back at each activation, when the difficulty follows the
// names and when it does not, and what Start receives.

#include "game/NewGameForm.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>

namespace zorbel {

// A failed comparison shows the choices as the Setup file would hold them.
static void PrintTo(const SavedSetup& choices, std::ostream* out)
{
    *out << formatSetup(choices);
}

namespace {

using enum NewGameBox;
using Names = std::vector<std::string>;
using Steps = void (*)(NewGameForm&); // what the player does once the form is open
constexpr Steps nothing = [](NewGameForm&) {};

std::array<bool, 4> ticks(const NewGameForm& form)
{
    return { form.ticked(play1), form.ticked(play2), form.ticked(timeon), form.ticked(timeoff) };
}

Names sorted(Names names)
{
    std::ranges::sort(names);
    return names;
}

class NewGameFormTest : public ::testing::Test {
protected:
    NewGameFormTest() { save.prepare(); }

    void playerAt(const std::string& name, int level)
    {
        writeProfile(save, name, PlayerProfile { level });
    }

    // File > New: the form opened on the saved settings, or without them, and activated.
    NewGameForm opened(const std::optional<SavedSetup>& saved = std::nullopt)
    {
        NewGameForm form(save, memory, secondsInUse);
        form.open(saved);
        form.activate();
        return form;
    }

    static constexpr int secondsInUse = 3; // the match's turn time, no rank's
    TemporaryFolder program;
    SaveFolder save { program.path() };
    NewGameMemory memory;
};

TEST_F(NewGameFormTest, AClickTicksItsBoxAndClearsTheOtherOfItsPair)
{
    struct Case {
        const char* situation;
        std::vector<NewGameBox> before;
        NewGameBox clicked;
        std::array<bool, 4> ticks; // play1, play2, timeon, timeoff
        const char* name2;
    };
    const Case cases[] = {
        { "one player, from neither", {}, play1, { true, false, false, true }, "Computer" },
        { "two players while one is ticked", { play1 }, play2, { false, true, false, true },
            "Select" },
        { "one player while two is ticked", { play2 }, play1, { true, false, false, true },
            "Computer" },
        { "two players again: still ticked", { play2 }, play2, { false, true, false, true },
            "Select" },
        { "timer on, from off", {}, timeon, { false, false, true, false }, "Select" },
        { "timer off while on", { timeon }, timeoff, { false, false, false, true }, "Select" },
        { "timer on again: still ticked", { timeon }, timeon, { false, false, true, false },
            "Select" },
        { "timer off again: still ticked", {}, timeoff, { false, false, false, true }, "Select" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        NewGameForm form = opened();
        for (NewGameBox box : c.before)
            form.click(box);
        form.click(c.clicked);
        EXPECT_EQ(ticks(form), c.ticks);
        EXPECT_EQ(form.name(2), c.name2);
    }
}

TEST_F(NewGameFormTest, ABoxSetWithoutAClickChangesAlone)
{
    NewGameForm form = opened();
    form.click(play1);
    form.setTicked(timeoff, false);
    form.setTicked(play2, true);
    EXPECT_EQ(ticks(form), (std::array { true, true, false, false }));
    EXPECT_EQ(form.name(2), "Computer");
    EXPECT_TRUE(form.offered(2).empty());
}

TEST_F(NewGameFormTest, TheListsOfferEveryPlayerButTheComputer)
{
    playerAt("Ann", 100);
    playerAt("Bob", 100);
    playerAt("Computer", 100);
    NewGameForm form = opened();
    EXPECT_EQ(sorted(form.offered(1)), (Names { "Ann", "Bob" }));
    EXPECT_TRUE(form.offered(2).empty()) << "player two's list is for two players";
    form.click(play2);
    EXPECT_EQ(sorted(form.offered(2)), (Names { "Ann", "Bob" }));
    form.activate();
    EXPECT_EQ(sorted(form.offered(2)), (Names { "Ann", "Bob" }));
    form.click(play1);
    EXPECT_TRUE(form.offered(2).empty());
}

TEST_F(NewGameFormTest, EachActivationPutsTheRememberedNamesBack)
{
    struct Case {
        const char* situation;
        std::optional<SavedSetup> saved;
        const char* name1;
        const char* name2;
    };
    const Case cases[] = {
        { "no saved settings: whatever an earlier opening remembered", std::nullopt, "Select",
            "Select" },
        { "two players saved", SavedSetup { false, true, "Ann", "Bob", "2 minutes", false, true },
            "Ann", "Bob" },
        { "one player saved: the computer, whatever player two was",
            SavedSetup { true, false, "Ann", "Bob", "2 minutes", false, true }, "Ann", "Computer" },
        { "no player box saved",
            SavedSetup { false, false, "Ann", "Bob", "2 minutes", false, true }, "Ann", "Bob" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        memory = { "Earlier", "Opening" };
        NewGameForm form = opened(c.saved);
        form.typeName(1, "Typed");
        form.typeName(2, "Over");
        form.activate();
        EXPECT_EQ(form.name(1), c.name1);
        EXPECT_EQ(form.name(2), c.name2);
    }
}

TEST_F(NewGameFormTest, ARememberedComputerGivesWayToTheFirstListedPlayerForTwoPlayers)
{
    NewGameForm form
        = opened(SavedSetup { true, false, "Ann", "Computer", "1 minute", false, true });
    EXPECT_EQ(form.name(2), "Computer");
    form.click(play2);
    EXPECT_EQ(form.name(2), "Computer") << "nobody listed to give way to";
    playerAt("Zed", 100);
    form.click(play2);
    EXPECT_EQ(form.name(2), "Zed");
    form.typeName(2, "Yan");
    form.activate();
    EXPECT_EQ(form.name(2), "Zed");
}

TEST_F(NewGameFormTest, TheDifficultyFollowsTheTimerAClickAndAChosenNameButNotATypedOne)
{
    playerAt("Pro", 500);
    playerAt("Ann", 300);
    const SavedSetup annWithTheTimer { true, false, "Ann", "Computer", "1 minute", true, false };
    struct Case {
        const char* situation;
        std::optional<SavedSetup> saved;
        Steps steps;
        const char* level;
        const char* timeShown;
    };
    const Case cases[] = {
        { "timer switched on from off", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.typeName(1, "Ann");
                f.click(timeon);
            },
            "Amateur", "Amateur 8 secs" },
        { "name chosen with the timer on", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.click(timeon);
                f.chooseName(1, "Ann");
            },
            "Amateur", "Amateur 8 secs" },
        { "name typed with the timer on", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.click(timeon);
                f.typeName(1, "Pro");
            },
            "Beginner", "Beginner 10 secs" },
        { "name chosen with the timer off", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.chooseName(1, "Pro");
            },
            "", "" },
        { "player box clicked with the timer on", std::nullopt,
            [](NewGameForm& f) {
                f.click(timeon);
                f.typeName(1, "Pro");
                f.click(play1);
            },
            "Pro", "Pro 6 secs" },
        { "timer on clicked again after a timer-on click", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.click(timeon);
                f.typeName(1, "Pro");
                f.click(timeon);
            },
            "Pro", "Pro 6 secs" },
        { "opened with the timer on: worked out for the remembered names", annWithTheTimer, nothing,
            "Amateur", "Amateur 8 secs" },
        { "opened with the timer on, then timer on clicked again", annWithTheTimer,
            [](NewGameForm& f) {
                f.typeName(1, "Pro");
                f.click(timeon);
            },
            "Amateur", "Amateur 8 secs" },
        { "opened with the timer on, then timer on clicked twice", annWithTheTimer,
            [](NewGameForm& f) {
                f.typeName(1, "Pro");
                f.click(timeon);
                f.click(timeon);
            },
            "Pro", "Pro 6 secs" },
        { "opened with the timer off",
            SavedSetup { true, false, "Pro", "Computer", "1 minute", false, true }, nothing, "",
            "" },
        { "timer switched off", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.click(timeon);
                f.click(timeoff);
            },
            "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        NewGameForm form = opened(c.saved);
        c.steps(form);
        EXPECT_EQ(form.levelShown(), c.level);
        EXPECT_EQ(form.timeShown(), c.timeShown);
    }
}

TEST_F(NewGameFormTest, StartReceivesTheBoxesAndTheDifficultysSeconds)
{
    playerAt("Pro", 500);
    playerAt("Ann", 300);
    playerAt("Bob", 200);
    playerAt("Odd", 260);
    struct Case {
        const char* situation;
        std::optional<SavedSetup> saved;
        Steps steps;
        SavedSetup choices;
        int secondsPerTurn;
    };
    const Case cases[] = {
        { "two players with the timer on", std::nullopt,
            [](NewGameForm& f) {
                f.click(play2);
                f.chooseName(1, "Ann");
                f.typeName(2, "Bob");
                f.typeMinutes("3 minutes");
                f.click(timeon);
            },
            { false, true, "Ann", "Bob", "3 minutes", true, false }, 8 },
        { "one player with the timer off: the match's own seconds", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.typeName(1, "Pro");
                f.typeMinutes("1 minute");
                f.click(timeoff);
            },
            { true, false, "Pro", "Computer", "1 minute", false, true }, secondsInUse },
        { "an edited level off the ranks: the nearest rank's seconds", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.typeName(1, "Odd");
                f.click(timeon);
            },
            { true, false, "Odd", "Computer", "Select", true, false }, 8 },
        { "a name typed over a chosen one: the chosen one's seconds", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.click(timeon);
                f.chooseName(1, "Pro");
                f.typeName(1, "Ann");
            },
            { true, false, "Ann", "Computer", "Select", true, false }, 6 },
        { "reopened on the saved settings",
            SavedSetup { false, true, "Ann", "Bob", "3 minutes", true, false }, nothing,
            { false, true, "Ann", "Bob", "3 minutes", true, false }, 8 },
        { "the timer-off box cleared without a click", std::nullopt,
            [](NewGameForm& f) {
                f.click(play1);
                f.setTicked(timeoff, false);
            },
            { true, false, "Select", "Computer", "Select", false, false }, secondsInUse },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        NewGameForm form = opened(c.saved);
        c.steps(form);
        EXPECT_EQ(form.startChoices(), c.choices);
        EXPECT_EQ(form.secondsPerTurn(), c.secondsPerTurn);
    }
}

} // namespace
} // namespace zorbel
