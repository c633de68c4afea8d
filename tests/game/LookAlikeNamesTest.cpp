// Guards names as a player reads them: look-alike names are one player, so Start refuses a new name
// that passes for a known player or for the other player of the match, and a name that shows
// nothing; names in every script stay welcome, and a known player plays on under the exact name.

#include "game/LookAlikeNames.h"
#include "FilesUnder.h"
#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "headless/RecordingView.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(LookAlikeNames, NamesThatReadTheSameAreOne)
{
    struct Case {
        const char* situation;
        const char* name;
        const char* other;
        bool alike;
    };
    const Case cases[] = {
        { "the same text", "Ann", "Ann", true },
        { "a Cyrillic capital A", "Ann", "\u0410nn", true },
        { "a full-width capital A", "Ann", "\uFF21nn", true },
        { "a diaeresis composed and combining", "Zo\u00EB", "Zoe\u0308", true },
        { "a Hangul syllable and its two letters", "\uAC00", "\u1100\u1161", true },
        { "a Cyrillic small o inside", "Computer", "C\u043Emputer", true },
        { "a capital I for a small L", "Bill", "BiII", true },
        { "letter case shows", "Ann", "ann", false },
        { "one more letter", "Ann", "Anna", false },
        { "a diaeresis shows", "Zoe", "Zo\u00EB", false },
        { "hiragana and katakana", "\u3055\u304F\u3089", "\u30B5\u30AF\u30E9", false },
        { "Greek and Latin names", "\u0395\u03BB\u03AD\u03BD\u03B7", "Elena", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesLookAlike(c.name, c.other), c.alike) << c.situation;
}

TEST(LookAlikeNames, ANameMustShowSomething)
{
    struct Case {
        const char* situation;
        const char* name;
        bool blank;
    };
    const Case cases[] = {
        { "a blank braille pattern", "\u2800", true },
        { "two blank braille patterns", "\u2800\u2800", true },
        { "a Hangul filler", "\u3164", true },
        { "a Hangul choseong filler", "\u115F", true },
        { "a combining acute accent alone", "\u0301", true },
        { "combining marks alone", "\u0301\u0308", true },
        { "a zero-width space", "\u200B", true },
        { "an ideographic space", "\u3000", true },
        { "a Latin name", "Ann", false },
        { "a letter after a blank braille pattern", "\u2800A", false },
        { "a letter with a combining accent", "e\u0301", false },
        { "a Japanese name", "\u3055\u304F\u3089", false },
        { "a Greek name", "\u0395\u03BB\u03AD\u03BD\u03B7", false },
        { "an emoji", "\U0001F600", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(blankNameProblem(c.name).has_value(), c.blank) << c.situation;
}

class LookAlikeStart : public ::testing::Test {
protected:
    LookAlikeStart()
    {
        game.startUp();
        writeProfile(game.saveFolder(), "Ann", PlayerProfile { 300, 400 });
        writeProfile(game.saveFolder(), "Zo\u00EB", PlayerProfile {});
    }

    StartOutcome start(const std::string& name1, const std::string& name2)
    {
        const bool onePlayer = name2 == computerName;
        return game.start({ onePlayer, !onePlayer, name1, name2, "1 minute", true, false }, 10);
    }

    TemporaryFolder program;
    VirtualScheduler scheduler;
    SeededRandom fallback { 3, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    RecordingView view;
    FixedDate today { "13/12/2026" };
    Game game { scheduler, random, view, program.path(), today };
};

TEST_F(LookAlikeStart, ANewNameThatPassesForAnotherIsRefusedWithNothingWritten)
{
    const auto before = testing::filesUnder(program.path());
    struct Case {
        const char* situation;
        std::string name1;
        std::string name2;
        std::string problem;
    };
    const Case cases[] = {
        { "a Cyrillic A for a known player", "\u0410nn", "Bob",
            "The name \"\u0410nn\" looks like the player \"Ann\", so it cannot be a new player." },
        { "a full-width A, as player two", "Bob", "\uFF21nn",
            "The name \"\uFF21nn\" looks like the player \"Ann\", so it cannot be a new player." },
        { "a combining diaeresis for a composed one", "Zoe\u0308", computerName.data(),
            "The name \"Zoe\u0308\" looks like the player \"Zo\u00EB\", so it cannot be a new "
            "player." },
        { "a Cyrillic o: the computer, before it has a profile", "C\u043Emputer", "Bob",
            "The name \"C\u043Emputer\" looks like the player \"Computer\", so it cannot be a new "
            "player." },
        { "two new names that look alike", "Max", "M\u0430x",
            "The names \"Max\" and \"M\u0430x\" look alike, so they cannot be the two players of "
            "one match." },
        { "a name that shows nothing", "\u2800", "Bob",
            "A player name cannot be made of blank, combining or invisible characters alone, as "
            "it would show nothing." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const StartOutcome outcome = start(c.name1, c.name2);
        EXPECT_TRUE(outcome.failedChecks.empty());
        EXPECT_EQ(outcome.problems, std::vector<std::string> { c.problem });
        EXPECT_EQ(testing::filesUnder(program.path()), before);
    }
}

TEST_F(LookAlikeStart, KnownPlayersAndNamesOfEveryScriptPlay)
{
    struct Case {
        const char* situation;
        std::string name1;
        std::string name2;
    };
    const Case cases[] = {
        { "the known players by their exact names", "Ann", "Zo\u00EB" },
        { "a known player against the computer", "Ann", computerName.data() },
        { "Japanese and Greek names", "\u3055\u304F\u3089", "\u0395\u03BB\u03AD\u03BD\u03B7" },
        { "an emoji and a name beside a known one", "\U0001F600", "Anna" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const StartOutcome outcome = start(c.name1, c.name2);
        EXPECT_TRUE(outcome.started()) << ::testing::PrintToString(outcome.problems);
        EXPECT_TRUE(game.saveFolder().readProfile(c.name1));
        EXPECT_TRUE(game.saveFolder().readProfile(c.name2));
    }
    EXPECT_EQ(game.saveFolder().readProfile("Ann"), (PlayerProfile { 300, 400 }));
}

} // namespace
} // namespace zorbel
