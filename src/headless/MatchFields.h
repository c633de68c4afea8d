#pragma once

#include "computer/Computer.h"
#include "match/MatchState.h"
#include "match/MatchTimers.h"

#include <span>
#include <string_view>

namespace zorbel {

// The names a script reads and sets the match by, and the state behind each. Controls and notices
// go by their own names.

// A field of the match state, or of the computer playing in the match, that scripts read and set
// by its name.
struct MatchField {
    std::string_view name;
    // Codes read as their numbers.
    int (*get)(const MatchState& state, const Computer& computer);
    // False when the value is none of the codes of a coded field.
    bool (*set)(MatchState& state, Computer& computer, int value);
    std::string_view codes = {}; // what a coded field takes, for the error a script gets
};

// Every named field, in the order `state` prints them.
std::span<const MatchField> matchFields();
const MatchField* matchFieldByName(std::string_view name);

// A timer of the match, which scripts read by its name.
struct MatchTimer {
    std::string_view name;
    Timer MatchTimers::*timer;
};

// Every timer, in the order `state` prints them.
std::span<const MatchTimer> matchTimers();

} // namespace zorbel
