#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

inline constexpr std::size_t longestPlayerName = 64;

// The code points of well-formed UTF-8, or nothing for bytes that are not: a stray or missing
// continuation byte, an overlong form, a surrogate or a value past U+10FFFF.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text);
// Characters a reader cannot see or tell apart from a plain space: controls, format characters
// (zero-width marks, direction overrides, the byte-order mark), line and paragraph separators,
// spaces other than the plain one, and the blank fillers that render as nothing. A fixed list, as
// it decides which stored profiles are players at all; a new player's name is held to more.
bool isHidden(char32_t point);
// The sentence that refuses a name holding a character a reader cannot see.
inline constexpr std::string_view hiddenCharacterSentence
    = "A player name cannot hold invisible characters or spaces other than a plain space, as they "
      "would make it look like another name.";

// What stops the name from serving as a profile's file name, in a sentence for the player; nothing
// when it can. A safe name never reaches outside the players folder.
std::optional<std::string> playerNameProblem(std::string_view name);

} // namespace zorbel
