// Guards what the records window prints in each view, read from a real save folder: the rows and
// their places, the end of the high-score list, the level's short name, the records on the rows of
// their names, and that no missing, short or garbled file prints half a row or is ever changed.

#include "game/RecordsViews.h"
#include "FilesUnder.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

using testing::filesUnder;

const std::string firstMatchHigh = formatScoreTable({ { { "13/12/2026", "Ann", 120 },
    { "13/12/2026", "Bob", 45 }, emptyTableEntry(), emptyTableEntry(), emptyTableEntry(),
    emptyTableEntry(), emptyTableEntry(), emptyTableEntry(), emptyTableEntry(), emptyTableEntry(),
    emptyTableEntry(), emptyTableEntry() } });

// A filled table whose entry i is dated "d<i>", held by "p<i>" and worth 100 - i.
ScoreTable numberedTable()
{
    ScoreTable table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = { std::string("d").append(std::to_string(i)),
            std::string("p").append(std::to_string(i)), 100 - static_cast<int>(i) };
    return table;
}

const PlayerProfile ann { 300, 412, { 88, 24, 11, 9, 6 }, { 131, 40, 17, 14, 10 } };

class RecordsViewsTest : public ::testing::Test {
protected:
    RecordsViewsTest() { save.prepare(); }

    void put(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    TemporaryFolder program;
    SaveFolder save { program.path() };
};

TEST_F(RecordsViewsTest, CaptionsNameTheViews)
{
    EXPECT_EQ(recordsCaption(RecordsPage::highScores), "High Scores");
    EXPECT_EQ(recordsCaption(RecordsPage::playerStatistics), "Player Statistics");
    EXPECT_EQ(recordsCaption(RecordsPage::gameRecords), "Game Records");
}

TEST_F(RecordsViewsTest, HighScoresAfterAFirstMatchAreTwoRows)
{
    put(save.gameFolder() / "High", firstMatchHigh);
    EXPECT_EQ(highScoreRows(save),
        (PrintedTexts { { 480, 570, "13/12/2026" }, { 1870, 570, "Ann" }, { 3480, 570, "120" },
            { 3870, 570, "Pts" }, { 480, 930, "13/12/2026" }, { 1870, 930, "Bob" },
            { 3480, 930, "45" }, { 3870, 930, "Pts" } }));
}

TEST_F(RecordsViewsTest, HighScoresEndAtTheFirstEmptyEntryOrAfterTwelve)
{
    struct Case {
        const char* situation;
        std::size_t emptyFrom; // the first empty entry; 12 for a full table
        std::size_t rows;
    };
    const Case cases[] = {
        { "a full table: twelve rows, the last at 4530", 12, 12 },
        { "one entry", 1, 1 },
        { "an empty entry with filled ones below it: the list stops there", 5, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        ScoreTable table = numberedTable();
        if (c.emptyFrom < table.size())
            table[c.emptyFrom] = emptyTableEntry();
        ASSERT_TRUE(writeHighScores(save, table));
        const PrintedTexts rows = highScoreRows(save);
        ASSERT_EQ(rows.size(), 4 * c.rows);
        for (std::size_t i = 0; i < c.rows; ++i) {
            const int top = 570 + 360 * static_cast<int>(i);
            const std::string n = std::to_string(i);
            EXPECT_EQ(rows[4 * i], (PrintedText { 480, top, "d" + n }));
            EXPECT_EQ(rows[4 * i + 1], (PrintedText { 1870, top, "p" + n }));
            EXPECT_EQ(rows[4 * i + 2], (PrintedText { 3480, top, std::to_string(100 - i) }));
            EXPECT_EQ(rows[4 * i + 3], (PrintedText { 3870, top, "Pts" }));
        }
    }
    EXPECT_EQ(highScoreRows(save).back().top, 570 + 4 * 360);
}

TEST_F(RecordsViewsTest, StatisticsPrintTwelveCaptionsAndValues)
{
    ASSERT_TRUE(writeProfile(save, "Ann", ann));
    EXPECT_EQ(statisticsRows(save, "Ann"),
        (PrintedTexts { { 600, 600, "Player Level" }, { 3540, 600, "Ama" },
            { 600, 960, "Player Rank" }, { 3480, 960, "412" }, { 600, 1320, "Average Score" },
            { 3480, 1320, "88" }, { 600, 1680, "Average Stats" }, { 3480, 1680, "24" },
            { 600, 2040, "Average Marks" }, { 3480, 2040, "11" }, { 600, 2400, "Average Bounce" },
            { 3480, 2400, "9" }, { 600, 2760, "Average F/Kicks" }, { 3480, 2760, "6" },
            { 600, 3120, "Best Score" }, { 3480, 3120, "131" }, { 600, 3480, "Best Stats" },
            { 3480, 3480, "40" }, { 600, 3840, "Best Marks" }, { 3480, 3840, "17" },
            { 600, 4200, "Best Bounce" }, { 3480, 4200, "14" }, { 600, 4560, "Best F/Kicks" },
            { 3480, 4560, "10" } }));
}

TEST_F(RecordsViewsTest, TheLevelShowsItsShortNameOrNothing)
{
    struct Case {
        const char* situation;
        int level;
        PrintedTexts firstRow;
        std::size_t texts; // printed in all
    };
    const Case cases[] = {
        { "Beginner", 100, { { 600, 600, "Player Level" }, { 3540, 600, "Beg" } }, 24 },
        { "Novice", 200, { { 600, 600, "Player Level" }, { 3540, 600, "Nov" } }, 24 },
        { "Amateur", 300, { { 600, 600, "Player Level" }, { 3540, 600, "Ama" } }, 24 },
        { "ProAm", 400, { { 600, 600, "Player Level" }, { 3540, 600, "PAm" } }, 24 },
        { "Pro", 500, { { 600, 600, "Player Level" }, { 3540, 600, "Pro" } }, 24 },
        { "an edited level between ranks: the nearest rank", 260,
            { { 600, 600, "Player Level" }, { 3540, 600, "Ama" } }, 24 },
        { "never finished a timed match: nothing at all", 0, {}, 0 },
        { "an edited level below 0: nothing at all", -100, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        PlayerProfile profile = ann;
        profile.rankLevel = c.level;
        ASSERT_TRUE(writeProfile(save, "Ann", profile));
        const PrintedTexts rows = statisticsRows(save, "Ann");
        PrintedTexts firstRow;
        std::ranges::copy_if(
            rows, std::back_inserter(firstRow), [](const PrintedText& t) { return t.top == 600; });
        EXPECT_EQ(firstRow, c.firstRow);
        EXPECT_EQ(rows.size(), c.texts);
    }
}

TEST_F(RecordsViewsTest, StatisticsOfANameWithoutAProfileAreNothing)
{
    ASSERT_TRUE(writeProfile(save, "Ann", ann));
    for (const char* name : { "", "Bob", "../Players/Ann", "Players/Ann" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(statisticsRows(save, name).empty());
    }
}

TEST_F(RecordsViewsTest, EachRecordStandsOnTheRowOfItsName)
{
    ASSERT_TRUE(writeRecords(save, numberedTable()));
    const auto rows = gameRecordRows(save);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3 * recordNames.size());
    for (std::size_t i = 0; i < recordNames.size(); ++i) {
        SCOPED_TRACE(recordNames[i]);
        const int top = recordRowTop(i);
        const std::string n = std::to_string(i);
        EXPECT_EQ((*rows)[3 * i], (PrintedText { 1560, top, "d" + n }));
        EXPECT_EQ((*rows)[3 * i + 1], (PrintedText { 2760, top, "p" + n }));
        EXPECT_EQ((*rows)[3 * i + 2], (PrintedText { 3960, top, std::to_string(100 - i) }));
    }
    EXPECT_EQ(recordRowTop(0), 600);
    EXPECT_EQ(recordRowTop(11), 4560);
    EXPECT_EQ(recordNames[6], "Best F/Kicks");
    EXPECT_EQ(recordNames[11], "Low F/Kicks");
}

TEST_F(RecordsViewsTest, BeforeTheFirstTimedMatchThereAreNoRecords)
{
    EXPECT_EQ(gameRecordRows(save), std::nullopt);
}

// An empty view says why in one sentence: never played a timed match, no records yet, or a file
// there that cannot be read, which is not the same as one never written.
TEST_F(RecordsViewsTest, AnEmptyViewSaysWhy)
{
    struct Case {
        const char* situation;
        const char* file; // written with `bytes`; nothing for none
        const char* bytes;
        std::string statistics;
        std::string records;
    };
    const std::string neverPlayed = "Ann has not played a timed match yet.";
    const std::string noRecords = "No records yet: they come from timed matches.";
    const Case cases[] = {
        { "a new save folder", nullptr, "", neverPlayed, noRecords },
        { "a profile of only untimed matches", "Players/Ann",
            "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", neverPlayed,
            noRecords },
        { "the empty records table New Game writes", "Game/Records", "0\r\n", neverPlayed,
            noRecords },
        { "a garbled profile", "Players/Ann", "ten\r\n", "Ann's statistics cannot be read.",
            noRecords },
        { "garbled records", "Game/Records", "d0\r\n", neverPlayed, "The records cannot be read." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        TemporaryFolder folder;
        const SaveFolder here(folder.path());
        here.prepare();
        if (c.file)
            put(here.root() / c.file, c.bytes);
        EXPECT_EQ(whyNoStatistics(here, "Ann"), c.statistics);
        EXPECT_EQ(whyNoRecords(here), c.records);
    }
}

// Each file the window reads, in every state that holds no whole table or profile: the view
// prints nothing and the save folder is left exactly as it was.
TEST_F(RecordsViewsTest, AMissingShortOrGarbledFilePrintsNothingAndStaysAsItWas)
{
    const std::string fullTable = formatScoreTable(numberedTable());
    struct Case {
        const char* situation;
        const char* file;
        std::optional<std::string> bytes; // nothing: the file is missing
        bool folderInItsPlace = false;
    };
    const Case cases[] = {
        { "High missing", "Game/High", std::nullopt },
        { "High empty", "Game/High", "" },
        { "High the single line 0", "Game/High", "0\r\n" },
        { "High cut off in its last entry's name", "Game/High",
            fullTable.substr(0, fullTable.rfind("p11") + 2) },
        { "High with a score that is not a number", "Game/High",
            "13/12/2026\r\nAnn\r\nlots\r\n" + fullTable.substr(fullTable.find("d1")) },
        { "High as binary noise", "Game/High", std::string("\0\xff\x01\r\n", 5) },
        { "High a folder", "Game/High", std::nullopt, true },
        { "Records missing", "Game/Records", std::nullopt },
        { "Records empty", "Game/Records", "" },
        { "Records a first line of 0 then entries", "Game/Records", "0\r\n" + fullTable },
        { "Records short by one line", "Game/Records",
            fullTable.substr(0, fullTable.rfind("d11")) },
        { "Records with a value too large for any counter", "Game/Records",
            fullTable.substr(0, fullTable.rfind("89")) + "99999999999\r\n" },
        { "profile missing", "Players/Ann", std::nullopt },
        { "profile empty", "Players/Ann", "" },
        { "profile of eleven lines", "Players/Ann",
            "300\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n" },
        { "profile with a word for a number", "Players/Ann",
            "300\r\nten\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        TemporaryFolder folder;
        const SaveFolder here(folder.path());
        here.prepare();
        const fs::path path = here.root() / c.file;
        fs::remove(path);
        if (c.bytes)
            put(path, *c.bytes);
        else if (c.folderInItsPlace)
            fs::create_directory(path);
        const auto before = filesUnder(folder.path());
        const auto bytesBefore = readWholeFile(path);

        EXPECT_TRUE(highScoreRows(here).empty());
        EXPECT_EQ(gameRecordRows(here), std::nullopt);
        EXPECT_TRUE(statisticsRows(here, "Ann").empty());

        EXPECT_EQ(filesUnder(folder.path()), before);
        EXPECT_EQ(readWholeFile(path), bytesBefore);
    }
}

TEST_F(RecordsViewsTest, LinesEndedByLineFeedAloneAreRead)
{
    std::string high = firstMatchHigh;
    std::erase(high, '\r');
    put(save.gameFolder() / "High", high);
    EXPECT_EQ(highScoreRows(save).size(), 8u);
}

} // namespace
} // namespace zorbel
