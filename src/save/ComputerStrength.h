#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

// How the computer opponent plays, as Options > Computer offers it: Classic is the plan the game
// was made with, Easy a kinder one for beginners, Strong the best kicks the dice allow.
enum class ComputerStrength { easy, classic, strong };

inline constexpr std::array computerStrengths { ComputerStrength::easy, ComputerStrength::classic,
    ComputerStrength::strong };

// The strength before the player first chooses one, and after its file is damaged.
inline constexpr ComputerStrength defaultComputerStrength = ComputerStrength::classic;

// The strength's name as the menu, the file and the headless runner spell it: "Easy", "Classic",
// "Strong".
std::string_view strengthName(ComputerStrength strength);
std::optional<ComputerStrength> strengthByName(std::string_view name);

// The strength chosen last is kept in a file of its own under `Save/Game/`, by this name.
inline constexpr std::string_view computerStrengthFileName = "Computer";

// Nothing unless the bytes hold one line, a strength's name.
std::optional<ComputerStrength> parseComputerStrength(std::string_view bytes);
std::string formatComputerStrength(ComputerStrength strength);

} // namespace zorbel
