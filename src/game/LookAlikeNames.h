#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// Names as a player reads them. Two names that look the same on the screen are one player: the
// same letters composed or decomposed ("Zoë", "Zoe" and a combining diaeresis), or letters of
// other scripts and widths that pass for them ("Аnn" in Cyrillic, "Ａnn" in full width).

// Whether the two names would be read as one; the same text always is.
bool namesLookAlike(std::string_view name, std::string_view other);

// The sentence that refuses a name which shows nothing: blanks, combining marks and invisible
// characters alone. Nothing for a name that shows something.
std::optional<std::string> blankNameProblem(std::string_view name);

// The sentence that refuses a new player's name which looks like one of the players' without
// being it, naming that player. Nothing for one of the players' exact names and for a name that
// looks like none of them.
std::optional<std::string> lookAlikePlayerProblem(
    std::string_view name, const std::vector<std::string>& players);

// The sentence that refuses two different names for the two players of one match when they look
// alike, as they would be one player twice. Nothing when they look different, or are the very
// same text (which the setup checks refuse).
std::optional<std::string> lookAlikeOpponentsProblem(
    std::string_view name1, std::string_view name2);

} // namespace zorbel
