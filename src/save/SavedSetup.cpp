#include "save/SavedSetup.h"

#include "save/TextLines.h"

namespace zorbel {

namespace {
constexpr std::size_t setupLines = 7;

std::optional<bool> parseCheckBox(std::string_view line)
{
    const auto value = parseWholeNumber(line);
    if (value == 0 || value == 1)
        return *value == 1;
    return std::nullopt;
}

std::string checkBoxLine(bool checked)
{
    return checked ? "1" : "0";
}
} // namespace

std::optional<SavedSetup> parseSetup(std::string_view bytes)
{
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.size() < setupLines)
        return std::nullopt;
    const auto play1 = parseCheckBox(lines[0]);
    const auto play2 = parseCheckBox(lines[1]);
    const auto timeon = parseCheckBox(lines[5]);
    const auto timeoff = parseCheckBox(lines[6]);
    if (!play1 || !play2 || !timeon || !timeoff)
        return std::nullopt;
    return SavedSetup { *play1, *play2, lines[2], lines[3], lines[4], *timeon, *timeoff };
}

std::string formatSetup(const SavedSetup& setup)
{
    return joinLines({ checkBoxLine(setup.play1), checkBoxLine(setup.play2), setup.name1,
        setup.name2, setup.minutes, checkBoxLine(setup.timeon), checkBoxLine(setup.timeoff) });
}

} // namespace zorbel
