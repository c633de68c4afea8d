#include "game/RecordsViews.h"

#include "game/RankTable.h"

namespace zorbel {

namespace {
constexpr int firstRowTop = 600;
constexpr int rowStep = 360;
// The high-score rows sit 30 twips above the rows of the other two views.
constexpr int firstHighScoreTop = 570;
// The Game Records columns. A date of four-figure year ("31/12/2026") takes some 1100 twips in
// the window's font: the date starts just clear of the longest record name ("Best F/Kicks"), and
// the player and the value stand far enough right for it to show whole, names keeping their room.
constexpr int recordDateLeft = 1560;
constexpr int recordPlayerLeft = 2760;
constexpr int recordValueLeft = 3960;

// The statistics' captions, one a line of the profile in its order.
constexpr std::array<std::string_view, 12> statisticNames = { "Player Level", "Player Rank",
    "Average Score", "Average Stats", "Average Marks", "Average Bounce", "Average F/Kicks",
    "Best Score", "Best Stats", "Best Marks", "Best Bounce", "Best F/Kicks" };

std::string levelAbbreviation(int level)
{
    const Rank* rank = rankByLevel(level);
    return rank ? std::string(rank->abbreviation) : std::string();
}

// The profile's twelve values as the statistics show them, in the order of their captions.
std::array<std::string, 12> statisticValues(const PlayerProfile& profile)
{
    std::array<std::string, 12> values;
    values[0] = levelAbbreviation(profile.rankLevel);
    values[1] = std::to_string(profile.rankPoints);
    for (std::size_t i = 0; i < gameValueCount; ++i) {
        values[2 + i] = std::to_string(profile.averages[i]);
        values[2 + gameValueCount + i] = std::to_string(profile.bests[i]);
    }
    return values;
}

// A file that stands in the folder but could not be read as one of its kind.
bool thereButNotRead(FileState state)
{
    return state == FileState::garbled || state == FileState::unreadable;
}
} // namespace

std::string_view recordsCaption(RecordsPage page)
{
    switch (page) {
    case RecordsPage::highScores:
        return "High Scores";
    case RecordsPage::playerStatistics:
        return "Player Statistics";
    case RecordsPage::gameRecords:
        return "Game Records";
    }
    return {};
}

int recordRowTop(std::size_t index)
{
    return firstRowTop + rowStep * static_cast<int>(index);
}

PrintedTexts highScoreRows(const SaveFolder& saveFolder)
{
    PrintedTexts rows;
    const auto table = saveFolder.readHighScores();
    if (!table)
        return rows;
    int top = firstHighScoreTop;
    for (const TableEntry& entry : *table) {
        // The first empty entry ends the table; nothing below it is shown.
        if (entry.date == emptyTableEntry().date)
            break;
        rows.push_back({ 480, top, entry.date });
        rows.push_back({ 1870, top, entry.name });
        rows.push_back({ 3480, top, std::to_string(entry.value) });
        rows.push_back({ 3870, top, "Pts" });
        top += rowStep;
    }
    return rows;
}

PrintedTexts statisticsRows(const SaveFolder& saveFolder, std::string_view name)
{
    PrintedTexts rows;
    const auto profile = saveFolder.readProfile(name);
    if (!profile || profile->rankLevel <= 0)
        return rows;
    const auto values = statisticValues(*profile);
    for (std::size_t i = 0; i < statisticNames.size(); ++i) {
        const int top = recordRowTop(i);
        rows.push_back({ 600, top, std::string(statisticNames[i]) });
        // The level's short name stands a little to the right of the numbers under it.
        if (!values[i].empty())
            rows.push_back({ i == 0 ? 3540 : 3480, top, values[i] });
    }
    return rows;
}

std::optional<PrintedTexts> gameRecordRows(const SaveFolder& saveFolder)
{
    const auto table = saveFolder.readRecords();
    if (!table)
        return std::nullopt;
    PrintedTexts rows;
    for (std::size_t i = 0; i < table->size(); ++i) {
        const TableEntry& entry = (*table)[i];
        const int top = recordRowTop(i);
        rows.push_back({ recordDateLeft, top, entry.date });
        rows.push_back({ recordPlayerLeft, top, entry.name });
        rows.push_back({ recordValueLeft, top, std::to_string(entry.value) });
    }
    return rows;
}

std::string whyNoStatistics(const SaveFolder& saveFolder, std::string_view name)
{
    // A profile there but not read is not one that has never played.
    if (thereButNotRead(saveFolder.loadProfile(name).state))
        return std::string(name) + "'s statistics cannot be read.";
    return std::string(name) + " has not played a timed match yet.";
}

std::string whyNoRecords(const SaveFolder& saveFolder)
{
    if (thereButNotRead(saveFolder.loadRecords().state))
        return "The records cannot be read.";
    return "No records yet: they come from timed matches.";
}

} // namespace zorbel
