// Guards the end of the game against hand-edited files holding the largest or smallest numbers a
// line can: no update overflows, averages stay between the old average and the match's value, and
// every profile and table written reads back.

#include "LastSecond.h"
#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "game/HighScoreUpdate.h"
#include "game/ProfileUpdate.h"
#include "game/RankTable.h"
#include "game/RecordsUpdate.h"
#include "headless/RecordingView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace zorbel {
namespace {

// Feeds the end-of-match arithmetic with figures at both ends of the int range, where a plain sum
// or difference could overflow. Stored profiles are built as file text and parsed, then combined
// with each set of match values, won and lost, and checked mostly against bounds. Further tests
// pin exact rounded averages and the handling of ties in the two tables. The last one runs the end
// of a match over edited files on disk.
constexpr int largest = std::numeric_limits<int>::max();
constexpr int smallest = std::numeric_limits<int>::min();
// Differs from the date in the old entries, so a replaced entry can be told from a kept one.
const std::string today = "13/12/2026";

// A profile file of twelve lines: the rank level, the rank points, five averages, five bests.
std::string profileFile(int level, int points, int averages, int bests)
{
    std::string bytes = std::to_string(level) + "\r\n" + std::to_string(points) + "\r\n";
    for (int i = 0; i < 5; ++i)
        bytes += std::to_string(averages) + "\r\n";
    for (int i = 0; i < 5; ++i)
        bytes += std::to_string(bests) + "\r\n";
    return bytes;
}

// Kept as text so that each case passes through parseProfile(), as an edited file would.
struct StoredProfile {
    const char* situation;
    std::string bytes;
};

const StoredProfile storedProfiles[] = {
    { "every line the largest number", profileFile(largest, largest, largest, largest) },
    { "every line the smallest number", profileFile(smallest, smallest, smallest, smallest) },
    { "a Pro with the largest averages", profileFile(500, 0, largest, 0) },
    { "a Beginner with the smallest averages", profileFile(100, 0, smallest, 0) },
    { "before a first timed match, largest figures", profileFile(0, largest, largest, largest) },
    { "averages at the top, bests at the bottom", profileFile(300, 7, largest, smallest) },
};

// The score comes first in each row. Later tests pick rows 0 and 2 by index, so the order matters.
const GameValues matchValues[] = {
    { 80, 75, 31, 2, 4 },
    { 0, 0, 0, 0, 0 },
    { largest, largest, largest, largest, largest },
    { smallest, smallest, smallest, smallest, smallest },
};

TEST(ExtremeNumbers, EveryProfileUpdateStaysWithinItsLines)
{
    for (const StoredProfile& s : storedProfiles) {
        const auto stored = parseProfile(s.bytes);
        ASSERT_TRUE(stored) << s.situation;
        for (const GameValues& values : matchValues) {
            for (const bool won : { false, true }) {
                SCOPED_TRACE(std::string(s.situation) + ", score " + std::to_string(values[0])
                    + (won ? ", won" : ", lost"));
                const PlayerProfile updated = updateProfile(*stored, values, 300, won);
                EXPECT_TRUE(rankByLevel(updated.rankLevel));
                // A stored level below Beginner is measured from Beginner. The updated level must
                // be a rank, so a stored 2147483647 passes only if parsing has already brought it
                // near the ranks.
                const int levelBefore = std::max(stored->rankLevel, beginnerLevel);
                EXPECT_LE(std::abs(updated.rankLevel - levelBefore), levelStep);
                for (std::size_t i = 0; i < gameValueCount; ++i) {
                    // At level 0 the match's values replace the averages; both bounds then equal
                    // values[i] and demand an exact result.
                    const int from = stored->rankLevel == 0 ? values[i] : stored->averages[i];
                    EXPECT_GE(updated.averages[i], std::min(from, values[i])) << "average " << i;
                    EXPECT_LE(updated.averages[i], std::max(from, values[i])) << "average " << i;
                    EXPECT_EQ(updated.bests[i], std::max(stored->bests[i], values[i]));
                }
                // Added in 64 bits because the sum can outgrow an int: 500 + 2147483647 +
                // 2147483647 is 4294967794, which must be stored as 2147483647.
                const std::int64_t points = std::int64_t { updated.rankLevel }
                    + updated.average(GameValue::score) + updated.average(GameValue::stats);
                EXPECT_EQ(updated.rankPoints, std::clamp<std::int64_t>(points, smallest, largest));
                EXPECT_EQ(parseProfile(formatProfile(updated)), updated);
            }
        }
    }
}

TEST(ExtremeNumbers, TheLargestAveragesHalveTowardsTheMatch)
{
    // Halves can go either way: the fourth average is 1073741824.5 and falls to 1073741824, the
    // fifth is 1073741825.5 and rises to 1073741826.
    const PlayerProfile updated = updateProfile(
        *parseProfile(profileFile(largest, largest, largest, largest)), matchValues[0], 500, false);
    // (2147483647 + 80) / 2 is 1073741863.5, which goes to the even neighbour.
    EXPECT_EQ(updated.averages,
        (GameValues { 1073741864, 1073741861, 1073741839, 1073741824, 1073741826 }));
    EXPECT_EQ(updated.rankLevel, proLevel);
    // 500 + 1073741864 + 1073741861 is 2147484225, which is 578 too many for an int, so the points
    // stop at the largest.
    EXPECT_EQ(updated.rankPoints, largest);
}

TEST(ExtremeNumbers, TablesAtEitherEndKeepTheirEntries)
{
    RecordTable records;
    // The first seven entries hold highs and the rest lows, so each starts at a value that can be
    // equalled but not beaten.
    for (std::size_t i = 0; i < tableEntryCount; ++i)
        records[i] = { "01/12/2026", "Old", i < 7 ? largest : smallest };
    const MatchResult result { "Ann", "Bob", matchValues[0], matchValues[2] };
    const RecordTable updated = updateRecords(
        records, result, { { "Ann", smallest }, { "Bob", largest }, { "Cy", smallest } }, today);
    EXPECT_EQ(updated[0], (TableEntry { today, "Bob", largest })); // High Rank, equalled
    EXPECT_EQ(updated[1], (TableEntry { today, "Bob", largest })); // Best Rank, rebuilt
    for (std::size_t i = 2; i < 7; ++i)
        EXPECT_EQ(updated[i], (TableEntry { today, "Bob", largest })) << "best " << i;
    for (std::size_t i = 7; i < tableEntryCount; ++i)
        EXPECT_EQ(updated[i], records[i]) << "low " << i;
    EXPECT_EQ(parseScoreTable(formatScoreTable(updated)), updated);

    HighScoreTable high;
    high.fill({ "01/12/2026", "Old", smallest });
    // Unlike the records above, an equal high score does not displace: Ann's ties with every
    // stored entry and finds no room below them, while Bob's goes on top.
    const HighScoreTable scores
        = updateHighScores(high, { today, "Ann", smallest }, { today, "Bob", largest });
    EXPECT_EQ(scores[0], (TableEntry { today, "Bob", largest }));
    EXPECT_EQ(scores[1], high[0]); // an equal score goes below the stored ones
    EXPECT_EQ(parseScoreTable(formatScoreTable(scores)), scores);
}

// The whole end of a timed match over a save folder whose every number was edited to an end.
TEST(ExtremeNumbers, AMatchEndsOverHandEditedFilesAtEitherEnd)
{
    TemporaryFolder program;
    VirtualScheduler scheduler;
    SeededRandom fallback { 3, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    RecordingView view;
    FixedDate date { today };
    Game game { scheduler, random, view, program.path(), date };
    ASSERT_FALSE(game.startUp());
    const SaveFolder& save = game.saveFolder();
    const auto put = [](const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    };
    put(save.playersFolder() / "Ann", storedProfiles[0].bytes);
    put(save.playersFolder() / "Bob", profileFile(beginnerLevel, smallest, smallest, smallest));
    // Cy does not play; this profile is there to tie with Ann on rank points.
    put(save.playersFolder() / "Cy", storedProfiles[0].bytes);
    std::string table;
    // Even entries get the smallest number and odd ones the largest, so highs and lows both meet
    // each end, and the high scores start out of order.
    for (std::size_t i = 0; i < tableEntryCount; ++i)
        table += "01/12/2026\r\nOld\r\n" + std::to_string(i % 2 ? largest : smallest) + "\r\n";
    put(save.recordsFile(), table);
    put(save.highFile(), table);

    ASSERT_TRUE(game.start({ false, true, "Ann", "Bob", "1 minute", true, false }, 10).started());
    MatchContext& match = game.match().context();
    match.setCounter(Control::t1, 80);
    match.setCounter(Control::t2, 3);
    // Sets off the updates and saves checked below, so the scores must be in place before it.
    ASSERT_TRUE(testing::playLastSecond(match, scheduler));

    EXPECT_FALSE(game.saveProblem()) << *game.saveProblem();
    const auto ann = save.readProfile("Ann");
    const auto bob = save.readProfile("Bob");
    ASSERT_TRUE(ann && bob);
    EXPECT_EQ(ann->average(GameValue::score), 1073741864);
    EXPECT_EQ(ann->rankPoints, largest);
    EXPECT_EQ(bob->average(GameValue::score), -1073741822); // (-2147483648 + 3) / 2, even
    // Losing cannot take Bob below Beginner, the lowest rank.
    EXPECT_EQ(bob->rankLevel, beginnerLevel);
    const auto records = save.readRecords();
    ASSERT_TRUE(records);
    // Ann's points are held at the largest int after the match and Cy's file already says the
    // same; the tie goes to the later name. Entry 0 was stored as the smallest number, so it is
    // beaten.
    EXPECT_EQ((*records)[0], (TableEntry { today, "Cy", largest })); // High Rank
    EXPECT_TRUE(save.readHighScores());
}

} // namespace
} // namespace zorbel
