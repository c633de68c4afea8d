#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

// The settings of the last match started, as New Game's Start saves them.
struct SavedSetup {
    bool play1 = false; // one player against the computer
    bool play2 = false; // two players
    std::string name1;
    std::string name2; // "Computer" in a one-player match
    std::string minutes; // the quarter length as chosen, such as "3 minutes"
    bool timeon = false;
    bool timeoff = false;
    friend bool operator==(const SavedSetup&, const SavedSetup&) = default;
};

// Nothing unless the bytes hold seven lines whose check-box lines are 0 or 1.
std::optional<SavedSetup> parseSetup(std::string_view bytes);
std::string formatSetup(const SavedSetup& setup);

} // namespace zorbel
