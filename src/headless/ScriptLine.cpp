/*
 * Cuts a script line into words at blanks, where double quotes keep blanks inside a word and #
 * ends the line.
 */
#include "headless/ScriptLine.h"

namespace zorbel {

std::optional<std::vector<std::string>> splitScriptLine(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    auto isBlank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            // An unclosed quote refuses the whole line.
            if (close == std::string_view::npos)
                return std::nullopt;
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            const std::size_t start = i;
            // A # inside a word stays in it, but a quote ends it: ab"c d" gives ab and c d.
            while (i < line.size() && !isBlank(line[i]) && line[i] != '"')
                ++i;
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

} // namespace zorbel
