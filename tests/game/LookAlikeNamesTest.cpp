// Guards names as a player reads them: look-alike names are one player, so Start refuses a new name
// that passes for a known player (a stored one in any letter case) or for the other player of the
// match, a name that shows nothing and a new name holding a character that does not show; names in
// every script stay welcome, and a known player plays on under the exact name.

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
        bool alikeInAnyCase;
    };
    const Case cases[] = {
        { "the same text", "Ann", "Ann", true, true },
        { "a Cyrillic capital A", "Ann", "\u0410nn", true, true },
        { "a full-width capital A", "Ann", "\uFF21nn", true, true },
        { "full-width letters", "Ann", "\uFF21\uFF4E\uFF4E", true, true },
        { "a diaeresis composed and combining", "Zo\u00EB", "Zoe\u0308", true, true },
        { "a Hangul syllable and its two letters", "\uAC00", "\u1100\u1161", true, true },
        { "a Cyrillic small o inside", "Computer", "C\u043Emputer", true, true },
        { "a capital I for a small L", "Bill", "BiII", true, true },
        { "small letters", "Ann", "ann", false, true },
        { "capitals", "Ann", "ANN", false, true },
        { "a Cyrillic small a in small letters", "Ann", "\u0430nn", false, true },
        { "a sharp s and its two capitals", "Strau\u00DF", "STRAUSS", false, true },
        { "one more letter", "Ann", "Anna", false, false },
        { "a diaeresis shows", "Zoe", "Zo\u00EB", false, false },
        { "a dot above shows", "Ann", "Ann\u0307", false, false },
        { "hiragana and katakana", "\u3055\u304F\u3089", "\u30B5\u30AF\u30E9", false, false },
        { "Greek and Latin names", "\u0395\u03BB\u03AD\u03BD\u03B7", "Elena", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        EXPECT_EQ(namesLookAlike(c.name, c.other), c.alike);
        EXPECT_EQ(namesLookAlikeInAnyCase(c.name, c.other), c.alikeInAnyCase);
    }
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

TEST(LookAlikeNames, ANewNameShowsEveryCharacter)
{
    struct Case {
        const char* situation;
        const char* name;
        bool hidden;
    };
    const Case cases[] = {
        { "a blank braille pattern at the end", "Ann\u2800", true },
        { "a Khmer inherent vowel at the end", "Ann\u17B4", true },
        { "a Mongolian variation selector at the end", "Ann\u180B", true },
        { "a shorthand format overlap at the end", "Ann\U0001BCA0", true },
        { "a zero-width space inside", "An\u200Bn", true },
        { "a no-break space between names", "Ann\u00A0Lee", true },
        { "a Hangul filler inside", "An\u3164n", true },
        { "a right-to-left mark at the start", "\u200FAnn", true },
        { "a plain space between names", "Ann Lee", false },
        { "a combining diaeresis", "Zoe\u0308", false },
        { "a combining dot above", "Ann\u0307", false },
        { "a Japanese name", "\u3055\u304F\u3089", false },
        { "an emoji", "\U0001F600", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const std::optional<std::string> problem = hiddenCharacterProblem(c.name);
        if (c.hidden)
            EXPECT_EQ(problem,
                "A player name cannot hold invisible characters or spaces other than a plain "
                "space, as they would make it look like another name.");
        else
            EXPECT_EQ(problem, std::nullopt);
    }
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
    const std::string hiddenCharacters
        = "A player name cannot hold invisible characters or spaces other than a plain space, as "
          "they would make it look like another name.";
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
        { "a known player's name in small letters", "ann", "Bob",
            "The name \"ann\" looks like the player \"Ann\", so it cannot be a new player." },
        { "a known player's name in capitals, as player two", "Bob", "ANN",
            "The name \"ANN\" looks like the player \"Ann\", so it cannot be a new player." },
        { "a known player's name in full-width letters", "\uFF21\uFF4E\uFF4E", "Bob",
            "The name \"\uFF21\uFF4E\uFF4E\" looks like the player \"Ann\", so it cannot be a "
            "new player." },
        { "the computer's name in full-width letters",
            "\uFF23\uFF4F\uFF4D\uFF50\uFF55\uFF54\uFF45\uFF52", "Bob",
            "The name \"\uFF23\uFF4F\uFF4D\uFF50\uFF55\uFF54\uFF45\uFF52\" looks like the player "
            "\"Computer\", so it cannot be a new player." },
        { "a blank braille pattern after a known name", "Ann\u2800", "Bob", hiddenCharacters },
        { "a Khmer inherent vowel after a known name", "Ann\u17B4", "Bob", hiddenCharacters },
        { "a Mongolian variation selector after a known name", "Ann\u180B", "Bob",
            hiddenCharacters },
        { "a shorthand format overlap after a known name", "Ann\U0001BCA0", "Bob",
            hiddenCharacters },
        { "two new names in other letter case", "Max", "max",
            "The names \"Max\" and \"max\" look alike, so they cannot be the two players of "
            "one match." },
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
    // Profiles stored before the game refused such names, and the computer's, which its first
    // match makes.
    writeProfile(game.saveFolder(), "ann", PlayerProfile { 200, 150 });
    writeProfile(game.saveFolder(), "Bea\u2800", PlayerProfile {});
    writeProfile(game.saveFolder(), computerName.data(), PlayerProfile {});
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
        { "stored players whose names differ only in letter case", "Ann", "ann" },
        { "a stored name with a character a new one may not hold", "Bea\u2800", "Ann" },
        { "the computer's name in other letter case, against the computer", "computer",
            computerName.data() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const StartOutcome outcome = start(c.name1, c.name2);
        EXPECT_TRUE(outcome.started()) << ::testing::PrintToString(outcome.problems);
        EXPECT_TRUE(game.saveFolder().readProfile(c.name1));
        EXPECT_TRUE(game.saveFolder().readProfile(c.name2));
    }
    EXPECT_EQ(game.saveFolder().readProfile("Ann"), (PlayerProfile { 300, 400 }));
    EXPECT_EQ(game.saveFolder().readProfile("ann"), (PlayerProfile { 200, 150 }));
}

} // namespace
} // namespace zorbel
