// Any bytes as a player profile and a match's figures after it: the update after a timed match
// never overflows, keeps a rank level of the table, each average between the stored one and the
// match's value and the rank points within a line, and writes a profile that reads back the same.

#include "ReadsBack.h"
#include "game/ProfileUpdate.h"
#include "game/RankTable.h"
#include "save/TextLines.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {
constexpr std::size_t profileLines = 2 + 2 * zorbel::gameValueCount;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorbel;
    using fuzz::require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto stored = parseProfile(bytes);
    if (!stored)
        return 0;
    // After the profile's lines: the match's five values, the opponent's stored level and whether
    // the player won. A line that is missing or not a whole number counts as 0.
    const std::vector<std::string> lines = splitLines(bytes);
    const auto number = [&lines](std::size_t index) {
        return index < lines.size() ? parseWholeNumber(lines[index]).value_or(0) : 0;
    };
    GameValues values {};
    for (std::size_t i = 0; i < gameValueCount; ++i)
        values[i] = number(profileLines + i);
    const int opponentLevel = number(profileLines + gameValueCount);
    const bool won = number(profileLines + gameValueCount + 1) != 0;

    const PlayerProfile updated = updateProfile(*stored, values, opponentLevel, won);
    require(rankByLevel(updated.rankLevel) != nullptr);
    for (std::size_t i = 0; i < gameValueCount; ++i) {
        const int from = stored->rankLevel == 0 ? values[i] : stored->averages[i];
        require(updated.averages[i] >= std::min(from, values[i]));
        require(updated.averages[i] <= std::max(from, values[i]));
        require(updated.bests[i] == std::max(stored->bests[i], values[i]));
    }
    const std::int64_t points = std::int64_t { updated.rankLevel }
        + updated.average(GameValue::score) + updated.average(GameValue::stats);
    require(updated.rankPoints
        == std::clamp<std::int64_t>(
            points, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    require(parseProfile(formatProfile(updated)) == updated);
    return 0;
}
