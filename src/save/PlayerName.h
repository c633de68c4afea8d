#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

inline constexpr std::size_t longestPlayerName = 64;

// What stops the name from serving as a profile's file name, in a sentence for the player; nothing
// when it can. A safe name never reaches outside the players folder.
std::optional<std::string> playerNameProblem(std::string_view name);

} // namespace zorbel
