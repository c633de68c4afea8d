#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// Names as a player reads them. Two names that look the same on the screen are one player: the
// same letters composed or decomposed ("Zoë", "Zoe" and a combining diaeresis), in full or half
// width ("Ａｎｎ"), or letters of other scripts that pass for them ("Аnn" in Cyrillic). A stored
// player's name in other letter case is that player too, as it was one file on the system the game
// was first made for; the computer's name in other letter case is a name of its own.

// Whether the two names would be read as one, letter case counting; the same text always is.
bool namesLookAlike(std::string_view name, std::string_view other);

// Whether the two names would be read as one when letter case does not count ("Ann" and "ANN").
bool namesLookAlikeInAnyCase(std::string_view name, std::string_view other);

// The sentence that refuses a name which shows nothing: blanks, combining marks and invisible
// characters alone. Nothing for a name that shows something.
std::optional<std::string> blankNameProblem(std::string_view name);

// The sentence that refuses a new player's name holding a character that does not show: a blank
// other than the plain space, a control, format or other ignorable character, or a blank filler.
// Nothing for a name whose every character shows.
std::optional<std::string> hiddenCharacterProblem(std::string_view name);

// The players the game knows by name.
struct KnownPlayers {
    std::vector<std::string> stored; // the names of the profiles in the players folder
    std::string computer; // a player whether its profile is stored or not
};

// The sentence that refuses a name which is none of the known players' and cannot be a new one: it
// holds a character that does not show, or it looks like a known player's name (a stored player's
// in any letter case, the computer's in its own), which the sentence names. Nothing for a known
// player's exact name, even beside a stored name in other letter case, and for a name fit for a
// new player.
std::optional<std::string> newPlayerNameProblem(std::string_view name, const KnownPlayers& known);

// The sentence that refuses two different names for the two players of one match when they look
// alike, as they would be one player twice: in any letter case when one of them is new, so that
// no two new profiles differ only in case, and in their own when both are known players or one is
// the computer. Nothing when they look different, or are the very same text (which the setup
// checks refuse).
std::optional<std::string> lookAlikeOpponentsProblem(
    std::string_view name1, std::string_view name2, const KnownPlayers& known);

} // namespace zorbel
