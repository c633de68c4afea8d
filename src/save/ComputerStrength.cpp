#include "save/ComputerStrength.h"

#include "save/TextLines.h"

#include <algorithm>

namespace zorbel {

std::string_view strengthName(ComputerStrength strength)
{
    switch (strength) {
    case ComputerStrength::easy:
        return "Easy";
    case ComputerStrength::strong:
        return "Strong";
    case ComputerStrength::classic:
        break;
    }
    return "Classic";
}

std::optional<ComputerStrength> strengthByName(std::string_view name)
{
    const auto found = std::ranges::find(computerStrengths, name, strengthName);
    return found == computerStrengths.end() ? std::nullopt : std::optional(*found);
}

std::optional<ComputerStrength> parseComputerStrength(std::string_view bytes)
{
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.size() != 1)
        return std::nullopt;
    // Spaces a hand edit left around the name do not damage the file.
    std::string_view name = lines[0];
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    return strengthByName(name);
}

std::string formatComputerStrength(ComputerStrength strength)
{
    return joinLines({ std::string(strengthName(strength)) });
}

} // namespace zorbel
