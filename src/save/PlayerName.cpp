#include "save/PlayerName.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zorbel {

namespace {
// The longest file name, in bytes, that the file systems we run on accept.
constexpr std::size_t longestFileName = 255;

// Characters, not bytes: a UTF-8 continuation byte does not start one.
std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

bool isControl(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F;
}

} // namespace

std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6       ? 2
            : (lead >> 4) == 0xE       ? 3
            : (lead >> 3) == 0x1E      ? 4
                                       : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr char32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

bool isHidden(char32_t point)
{
    constexpr std::pair<char32_t, char32_t> hidden[] = {
        { 0x0000, 0x001F },
        { 0x007F, 0x00A0 },
        { 0x00AD, 0x00AD },
        { 0x034F, 0x034F },
        { 0x061C, 0x061C },
        { 0x115F, 0x1160 },
        { 0x1680, 0x1680 },
        { 0x180E, 0x180E },
        { 0x2000, 0x200F },
        { 0x2028, 0x202F },
        { 0x205F, 0x206F },
        { 0x3000, 0x3000 },
        { 0x3164, 0x3164 },
        { 0xFE00, 0xFE0F },
        { 0xFEFF, 0xFEFF },
        { 0xFFA0, 0xFFA0 },
        { 0xFFF9, 0xFFFB },
        { 0x1D173, 0x1D17A },
        { 0xE0000, 0xE0FFF },
    };
    return std::ranges::any_of(hidden,
        [point](const auto& range) { return point >= range.first && point <= range.second; });
}

std::optional<std::string> playerNameProblem(std::string_view name)
{
    // Made only for the sentences that name it: the players folder's every entry passes here.
    const auto quoted = [name] { return std::string("\"").append(name) + "\""; };
    if (name.empty())
        return "A player name cannot be empty.";
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "The name " + quoted() + " holds a / or \\, which a player name cannot.";
    if (name == "." || name == "..")
        return "The name " + quoted() + " cannot be a player name.";
    if (name.front() == ' ' || name.back() == ' ')
        return "The name " + quoted() + " starts or ends with a space, which a player name cannot.";
    if (std::any_of(name.begin(), name.end(), isControl))
        return "A player name cannot hold control characters.";
    const auto points = decodeUtf8(name);
    if (!points)
        return "A player name must be text the game can read, and this one holds broken "
               "characters.";
    if (std::ranges::any_of(*points, isHidden))
        return std::string(hiddenCharacterSentence);
    if (characterCount(name) > longestPlayerName)
        return "A player name can be at most " + std::to_string(longestPlayerName)
            + " characters long.";
    if (name.size() > longestFileName)
        return "The name " + quoted() + " is too long to be a file name.";
    return std::nullopt;
}

} // namespace zorbel
