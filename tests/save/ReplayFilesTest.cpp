// Guards the replays folder: a file name safe for any player name, a replay never written over
// another and recording when it was kept, and only the newest of the game's own replays kept.

#include "save/ReplayFiles.h"
#include "core/TemporaryFolder.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace zorbel {
namespace {

// The tests build replay texts and file names around fixed time stamps, so that ages and order
// never depend on the clock. The pure functions, replayFileName and keptStamp, are checked by
// tables of cases; keepReplay and keptReplays are run on a temporary save folder, where the files
// left afterwards are the answer. A replay's age comes from the time recorded in its second line
// or, failing that, from the stamp its name begins with, and the tests on listing and removal rest
// on that rule.
constexpr std::string_view stamp = "2026-12-14 06-09-09";

// A whole replay as the folder tells one, by its first and last lines; `keptLine` is its second.
std::string replayText(const std::string& keptLine = "")
{
    // With no keptLine the "new" line moves up to be the second, which is how a replay without a
    // recorded time looks.
    return std::string(replayFormatLine) + "\r\n" + keptLine + "new 2 \"Ann\" \"Bob\" 1 on\r\n"
        + std::string(replayEndLine) + "\r\n";
}

// The line end is part of the result, so it can go straight into replayText, which adds none after
// it.
std::string keptLine(std::string_view keptAt)
{
    return "# kept " + std::string(keptAt) + "\r\n";
}

TEST(ReplayFiles, TheFileNameKeepsWhatAFileNameMayHoldOfAnyName)
{
    // Only the first player's name varies; the second is Bob in each row.
    struct Case {
        const char* name;
        std::string name1;
        std::string expected;
    };
    // A character that cannot stay becomes one underscore, however many bytes it has: the
    // three-byte U+200B gives a single "_". In "../../etc/passwd" the six characters before "etc"
    // give six. Bytes that are not UTF-8 cost the whole name, so "A\xff\xfe" turns into three
    // underscores and loses its A. The control bytes need the explicit length 4, or the string
    // would end at its zero byte.
    const Case cases[] = {
        { "a plain name", "Ann", "2026-12-14 06-09-09 Ann v Bob.zs" },
        { "letters of other scripts", "Zoë Ωμέγα 李", "2026-12-14 06-09-09 Zoë Ωμέγα 李 v Bob.zs" },
        { "a path that climbs out", "../../etc/passwd",
            "2026-12-14 06-09-09 ______etc_passwd v Bob.zs" },
        { "a backslash and a colon", "a\\b:c", "2026-12-14 06-09-09 a_b_c v Bob.zs" },
        { "quotes, stars and a comment mark", "\"*?#", "2026-12-14 06-09-09 ____ v Bob.zs" },
        { "hidden characters", "A\u200Bn\u202En", "2026-12-14 06-09-09 A_n_n v Bob.zs" },
        { "control bytes", std::string("A\0\n\t", 4), "2026-12-14 06-09-09 A___ v Bob.zs" },
        { "bytes that are not UTF-8", "A\xff\xfe", "2026-12-14 06-09-09 ___ v Bob.zs" },
        { "empty", "", "2026-12-14 06-09-09 _ v Bob.zs" },
        { "a name longer than a file name keeps", std::string(40, 'x'),
            "2026-12-14 06-09-09 " + std::string(24, 'x') + " v Bob.zs" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fileName = replayFileName(stamp, c.name1, "Bob");
        EXPECT_EQ(fileName, c.expected);
    }
    // The longest names of the widest characters still make a name the file systems take.
    std::string wide;
    // Each name is 64 characters of four bytes, 256 bytes, so one alone would pass the bound of
    // 255. Even with 24 such characters kept from each, the name comes to 19 + 1 + 96 + 3 + 96 + 3
    // = 218 bytes.
    for (int i = 0; i < 64; ++i)
        wide += "\xF0\x9F\x98\x80";
    EXPECT_LE(replayFileName(stamp, wide, wide).size(), 255u);
}

class ReplayFolderTest : public ::testing::Test {
protected:
    ReplayFolderTest() { save.makeFolders(); }

    // A file that cannot be opened reads as an empty string, so compare the result with text that
    // is not empty.
    std::string read(const std::string& name)
    {
        std::ifstream file(save.replaysFolder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    TemporaryFolder program;
    SaveFolder save { program.path() };
};

TEST_F(ReplayFolderTest, ATakenNameIsNeverWrittenOver)
{
    // keepReplay answers with a sentence on failure and with nothing on success, hence
    // ASSERT_FALSE. The number of a copy goes before the ending, which keeps it a .zs file.
    ASSERT_FALSE(keepReplay(save, "a v b.zs", "first"));
    ASSERT_FALSE(keepReplay(save, "a v b.zs", "second"));
    EXPECT_EQ(read("a v b.zs"), "first");
    EXPECT_EQ(read("a v b (2).zs"), "second");
}

TEST_F(ReplayFolderTest, AKeptReplayRecordsWhenItWasKept)
{
    const std::string name = std::string(stamp) + " Ann v Bob.zs";
    ASSERT_FALSE(keepReplay(save, name, replayText()));
    ASSERT_FALSE(keepReplay(save, name, replayText()));
    // The second line, a comment to the game's reader and to the headless runner, holds the stamp
    // of the name asked for, a copy's too.
    EXPECT_EQ(read(name), replayText(keptLine(stamp)));
    EXPECT_EQ(read(std::string(stamp) + " Ann v Bob (2).zs"), replayText(keptLine(stamp)));
    // Name and text agree on the stamp here; the table of cases further down tells which of them
    // wins when they differ.
    EXPECT_EQ(keptStamp(name, read(name)), stamp);
}

TEST_F(ReplayFolderTest, OnlyTheNewestReplaysAreKept)
{
    std::filesystem::create_directories(save.replaysFolder());
    // Something that is not a replay stays whatever the count.
    std::ofstream(save.replaysFolder() / "notes.txt") << "mine";
    // Three more than the bound are kept one at a time, so the seconds 00, 01 and 02 must go. The
    // names expected below, 52 and 03, hold for a bound of fifty. The seconds stay under 60 only
    // while the bound is at most 57.
    for (int i = 0; i < static_cast<int>(replaysKept) + 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "2026-01-01 00-00-%02d A v B.zs", i);
        ASSERT_FALSE(keepReplay(save, name, replayText()));
    }
    // The list is newest first, so front is the last one kept and back the oldest that survived.
    const std::vector<std::string> kept = keptReplays(save);
    ASSERT_EQ(kept.size(), replaysKept);
    EXPECT_EQ(kept.front(), "2026-01-01 00-00-52 A v B.zs");
    EXPECT_EQ(kept.back(), "2026-01-01 00-00-03 A v B.zs");
    EXPECT_TRUE(std::filesystem::exists(save.replaysFolder() / "notes.txt"));
}

TEST(ReplayFiles, AReplayWasKeptAtTheTimeItRecordsElseAtItsNamesStamp)
{
    // The expected value is empty where neither the text nor the file name gives a time.
    struct Case {
        const char* name;
        std::string fileName;
        std::string text;
        std::optional<std::string> expected;
    };
    // The rows follow the order of choice: a valid recorded time wins, then the stamp at the start
    // of the name, then nothing. A damaged second line or an empty text only moves the choice on
    // to the name. Colons in the name's time make it no stamp.
    const Case cases[] = {
        { "the time the replay records, over its name's", "2026-12-14 06-09-09 Ann v Bob.zs",
            replayText(keptLine("2020-01-02 03-04-05")), "2020-01-02 03-04-05" },
        { "a replay kept before replays recorded it: its name's stamp",
            "2026-12-14 06-09-09 Ann v Bob.zs", replayText(), "2026-12-14 06-09-09" },
        { "a recorded time an editor left spaces after", "2026-12-14 06-09-09 Ann v Bob.zs",
            replayText("# kept 2020-01-02 03-04-05  \r\n"), "2020-01-02 03-04-05" },
        { "a second line that is no time", "2026-12-14 06-09-09 Ann v Bob.zs",
            replayText("# kept yesterday\r\n"), "2026-12-14 06-09-09" },
        { "a file that could not be read, under a stamped name", "2026-12-14 06-09-09 Ann v Bob.zs",
            "", "2026-12-14 06-09-09" },
        { "a replay the player renamed keeps its time", "my best match.zs",
            replayText(keptLine("2020-01-02 03-04-05")), "2020-01-02 03-04-05" },
        { "a name of the player's over a replay kept before", "my best match.zs", replayText(),
            std::nullopt },
        { "a stamp that is not a time", "2026-12-14 06:09:09 Ann v Bob.zs", replayText(),
            std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keptStamp(c.fileName, c.text), c.expected);
    }
}

TEST_F(ReplayFolderTest, KeepingRemovesOnlyTheOldestOfTheGamesOwnReplays)
{
    // Fifty replays the game kept in January, every other one before replays recorded the time,
    // or dated in a later year; then one more is kept.
    auto regular = [](int i, bool later) {
        // The number goes into the seconds, so regular(0, later) is the oldest of its fifty and
        // regular(49, later) the newest.
        char name[40];
        std::snprintf(
            name, sizeof name, "%s-01-01 00-00-%02d A v B.zs", later ? "2027" : "2026", i);
        return std::string(name);
    };
    // June 2026 lies after the January 2026 replays and before those of 2027, so one name serves
    // for both a right clock and one set back.
    const std::string kept = "2026-06-01 00-00-00 Ann v Bob.zs";
    auto write = [](const std::string& bytes) {
        // The bytes are captured by copy because the returned function runs long after write's
        // argument is gone.
        return [bytes](const std::filesystem::path& file) {
            std::ofstream(file, std::ios::binary) << bytes;
        };
    };
    // A row sets up the fifty regular replays, at most one other file, and what must remain or be
    // gone after one more replay is kept.
    struct Case {
        const char* name;
        bool regularsLater;
        std::string other; // a file beside them, or none
        std::function<void(const std::filesystem::path&)> makeOther;
        std::vector<std::string> stay;
        std::vector<std::string> gone;
    };
    // In most rows the other file seems the oldest but is not a whole replay of the game's own, so
    // it stays and regular(0) goes in its place. In the row dated later, the replay just kept is
    // the oldest of the 51 and must still stay. In the last row the other file does count: with it
    // there are 52, so two go, first the one that records the year 2000 under a name of 2099.
    const Case cases[] = {
        { "a replay under a name the game does not make", false, "0 my best match.zs",
            write(replayText(keptLine("2000-01-01 00-00-00"))),
            { "0 my best match.zs", kept, regular(1, false) }, { regular(0, false) } },
        { "a file past the read bound, the oldest by its name", false,
            "2000-01-01 00-00-00 Big v File.zs",
            [](const std::filesystem::path& file) {
                // It starts as a proper replay, so its size is what sets it apart.
                std::ofstream(file, std::ios::binary) << replayText();
                // Grows the file to 2 << 30 bytes, 2 GiB; the part added reads as zeros.
                std::filesystem::resize_file(file, std::uintmax_t { 2 } << 30);
            },
            { "2000-01-01 00-00-00 Big v File.zs", kept, regular(1, false) },
            { regular(0, false) } },
        { "fifty replays dated later than the one just kept (a clock set back)", true, "", {},
            { kept, regular(1, true), regular(49, true) }, { regular(0, true) } },
        { "garbled bytes under a name the game makes", false, "2000-01-01 00-00-00 Old v Match.zs",
            write("\x01\xff\xfe garbled\r\n"),
            { "2000-01-01 00-00-00 Old v Match.zs", kept, regular(1, false) },
            { regular(0, false) } },
        { "a replay cut short under a name the game makes", false,
            "2000-01-01 00-00-00 Cut v Short.zs",
            write(std::string(replayFormatLine) + "\r\nnew 2 \"Ann\" \"Bob\" 1 on\r\n"),
            { "2000-01-01 00-00-00 Cut v Short.zs", kept, regular(1, false) },
            { regular(0, false) } },
        { "a replay of another format under a name the game makes", false,
            "2000-01-01 00-00-00 New v Format.zs",
            write("# Zorbel replay 3\r\n" + std::string(replayEndLine) + "\r\n"),
            { "2000-01-01 00-00-00 New v Format.zs", kept, regular(1, false) },
            { regular(0, false) } },
        { "a replay renamed later than it was kept: the time it records counts", false,
            "2099-01-01 00-00-00 Renamed v Later (2).zs",
            write(replayText(keptLine("2000-01-01 00-00-00"))), { kept, regular(1, false) },
            { "2099-01-01 00-00-00 Renamed v Later (2).zs", regular(0, false) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, apart from the fixture's, keeps the replays of one row out of
        // the counts of the next.
        TemporaryFolder folder;
        SaveFolder fresh { folder.path() };
        const auto replays = fresh.replaysFolder();
        std::filesystem::create_directories(replays);
        for (int i = 0; i < static_cast<int>(replaysKept); ++i) {
            const std::string name = regular(i, c.regularsLater);
            // Even numbers record their time and odd ones leave it to the name, so both kinds are
            // weighed against each other. The length of stamp, 19, cuts the time out of the name.
            std::ofstream(replays / name, std::ios::binary)
                << replayText(i % 2 == 0 ? keptLine(name.substr(0, stamp.size())) : "");
        }
        // An empty function means the row has no other file.
        if (c.makeOther)
            c.makeOther(replays / c.other);
        const std::size_t before = keptReplays(fresh).size();

        ASSERT_FALSE(keepReplay(fresh, kept, replayText()));
        for (const std::string& name : c.stay)
            EXPECT_TRUE(std::filesystem::exists(replays / name)) << name;
        for (const std::string& name : c.gone)
            EXPECT_FALSE(std::filesystem::exists(replays / name)) << name;
        // Catches a removal the row does not name. The renamed replay's row starts with 51, gains
        // one and loses two, which leaves 50.
        EXPECT_EQ(keptReplays(fresh).size(), before + 1 - c.gone.size());
    }
}

TEST_F(ReplayFolderTest, TheListIsNewestFirstByTheTimeEachWasKept)
{
    std::filesystem::create_directories(save.replaysFolder());
    // Sorting by name alone would fail here: "my best match.zs" belongs between March and January
    // by the time it records. The last file is one byte past the read bound, so only its name can
    // date it.
    const std::pair<std::string, std::string> files[] = {
        { "0 my best match.zs", "mine" },
        { "2026-01-01 00-00-00 Ann v Bob.zs", replayText() },
        { "2026-01-01 00-00-00 Ann v Bob (2).zs", replayText() },
        { "2026-03-01 00-00-00 Ann v Bob.zs", replayText(keptLine("2026-03-01 00-00-00")) },
        { "my best match.zs", replayText(keptLine("2026-02-01 00-00-00")) },
        { "2025-12-31 23-59-59 Big v File.zs", std::string(largestReplayFile + 1, '#') },
    };
    for (const auto& [name, bytes] : files)
        std::ofstream(save.replaysFolder() / name, std::ios::binary) << bytes;
    // Replays kept before replays recorded the time are where their names put them, a later copy
    // of a match first; a file with no time at all comes last.
    EXPECT_EQ(keptReplays(save),
        (std::vector<std::string> { "2026-03-01 00-00-00 Ann v Bob.zs", "my best match.zs",
            "2026-01-01 00-00-00 Ann v Bob (2).zs", "2026-01-01 00-00-00 Ann v Bob.zs",
            "2025-12-31 23-59-59 Big v File.zs", "0 my best match.zs" }));
}

// The stream can make this file only while the fixture's makeFolders leaves the replays folder
// unmade.
TEST_F(ReplayFolderTest, AReplayThatCannotBeKeptIsOneSentence)
{
    // A file where the folder belongs.
    std::ofstream(save.replaysFolder()) << "not a folder";
    EXPECT_EQ(keepReplay(save, "a v b.zs", "text"),
        "The replay of this match could not be kept in Save/Replays.");
}

} // namespace
} // namespace zorbel
