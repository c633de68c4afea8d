#include "save/PlayerProfile.h"

#include "save/TextLines.h"

namespace zorbel {

namespace {
constexpr std::size_t profileLines = 2 + 2 * gameValueCount;
}

std::optional<PlayerProfile> parseProfile(std::string_view bytes)
{
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.size() < profileLines)
        return std::nullopt;
    std::array<int, profileLines> numbers {};
    for (std::size_t i = 0; i < profileLines; ++i) {
        const auto number = parseWholeNumber(lines[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    PlayerProfile profile;
    profile.rankLevel = numbers[0];
    profile.rankPoints = numbers[1];
    for (std::size_t i = 0; i < gameValueCount; ++i) {
        profile.averages[i] = numbers[2 + i];
        profile.bests[i] = numbers[2 + gameValueCount + i];
    }
    return profile;
}

std::string formatProfile(const PlayerProfile& profile)
{
    std::vector<std::string> lines { std::to_string(profile.rankLevel),
        std::to_string(profile.rankPoints) };
    for (int average : profile.averages)
        lines.push_back(std::to_string(average));
    for (int best : profile.bests)
        lines.push_back(std::to_string(best));
    return joinLines(lines);
}

} // namespace zorbel
