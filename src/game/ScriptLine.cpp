#include "game/ScriptLine.h"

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
            std::string word;
            for (++i;; ++i) {
                if (i == line.size())
                    return std::nullopt;
                if (line[i] == '"' && (i + 1 == line.size() || line[i + 1] != '"'))
                    break;
                if (line[i] == '"')
                    ++i; // a doubled quote stands for one
                word += line[i];
            }
            words.push_back(std::move(word));
            ++i;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !isBlank(line[i]) && line[i] != '"')
                ++i;
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

} // namespace zorbel
