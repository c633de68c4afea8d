#pragma once

#include "match/MatchState.h"

#include <span>
#include <string_view>

namespace zorbel {

// A field of the match state that scripts read and set by its name.
struct MatchField {
    std::string_view name;
    int MatchState::*number = nullptr; // a whole-number field, or
    Direction MatchState::*direction = nullptr; // a direction code

    int get(const MatchState& state) const;
    // False when the value is no direction code for a direction field.
    bool set(MatchState& state, int value) const;
};

// Every named field, in the order `state` prints them.
std::span<const MatchField> matchFields();
const MatchField* matchFieldByName(std::string_view name);

} // namespace zorbel
