#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// The words of one script line: blanks separate them, double quotes hold a word with blanks (a
// double quote inside is written twice), and `#` outside quotes starts a comment. Nothing when a
// quote is left open.
std::optional<std::vector<std::string>> splitScriptLine(std::string_view line);

} // namespace zorbel
