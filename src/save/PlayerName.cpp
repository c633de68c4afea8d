#include "save/PlayerName.h"

#include <algorithm>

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

std::optional<std::string> playerNameProblem(std::string_view name)
{
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.empty())
        return "A player name cannot be empty.";
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "The name " + quoted + " holds a / or \\, which a player name cannot.";
    if (name == "." || name == "..")
        return "The name " + quoted + " cannot be a player name.";
    if (name.front() == ' ' || name.back() == ' ')
        return "The name " + quoted + " starts or ends with a space, which a player name cannot.";
    if (std::any_of(name.begin(), name.end(), isControl))
        return "A player name cannot hold control characters.";
    if (characterCount(name) > longestPlayerName)
        return "A player name can be at most " + std::to_string(longestPlayerName)
            + " characters long.";
    if (name.size() > longestFileName)
        return "The name " + quoted + " is too long to be a file name.";
    return std::nullopt;
}

} // namespace zorbel
