#pragma once

#include "save/SaveFolder.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// The records window's three views, numbered as the File menu's entries choose them (`Page`).
enum class RecordsPage { highScores = 1, playerStatistics = 2, gameRecords = 3 };

// The caption the window carries over the view.
std::string_view recordsCaption(RecordsPage page);

// A piece of text the records window prints, at its left and top in twips.
struct PrintedText {
    int left;
    int top;
    std::string text;
    friend bool operator==(const PrintedText&, const PrintedText&) = default;
};
using PrintedTexts = std::vector<PrintedText>;

// The names of the twelve game records in the order the records table keeps them; each labels
// the row its record is printed on (`Label1` to `Label12`).
inline constexpr std::array<std::string_view, tableEntryCount> recordNames
    = { "High Rank", "Best Rank", "Best Score", "Best Stats", "Best Marks", "Best Bounce",
          "Best F/Kicks", "Low Score", "Low Stats", "Low Marks", "Low Bounce", "Low F/Kicks" };

// The top of the row of the record at `index` (0 to 11), and of the statistic at that index.
int recordRowTop(std::size_t index);

// What each view prints, read from the save folder; none of them ever writes a file. A missing,
// empty or garbled file prints no row at all, never half of one.

// High Scores: date, player, score and "Pts" for each entry in the order of the table, down to its
// first empty entry. Nothing for an empty table.
PrintedTexts highScoreRows(const SaveFolder& saveFolder);

// Player Statistics of the named profile: a caption and a value on each of twelve rows. Nothing
// for a profile that has never finished a match with the turn timer on, nor for a name with no
// profile behind it.
PrintedTexts statisticsRows(const SaveFolder& saveFolder, std::string_view name);

// Game Records: date, player and value of each record, on the row of its name. Nothing before the
// first match with the turn timer on, when the view shows no record names either.
std::optional<PrintedTexts> gameRecordRows(const SaveFolder& saveFolder);

// The sentence an empty view shows instead of its rows, saying why it is empty: the named player's
// statistics, and the game records.
std::string whyNoStatistics(const SaveFolder& saveFolder, std::string_view name);
std::string whyNoRecords(const SaveFolder& saveFolder);

} // namespace zorbel
