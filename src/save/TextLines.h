#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// The lines of a save file: CR LF or a lone LF ends a line; a last line without an end counts.
std::vector<std::string> splitLines(std::string_view bytes);

// The bytes of a save file: every line, the last included, ended by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// A line holding a whole number that fits the game's 16-bit counters: an optional minus sign and
// decimal digits, nothing else. Nothing for any other line.
std::optional<int> parseWholeNumber(std::string_view line);

} // namespace zorbel
