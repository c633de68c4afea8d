#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

struct MatchContext;

// What a new match carries over from the one before it: the working fields that a new match does
// not reset, and the timers' intervals. A replay names it by the script's names, a field by its
// own ("delay") and a timer's interval by the timer's ("swatch2.interval").
using StartingState = std::vector<std::pair<std::string, int>>;

bool isStartingStateName(std::string_view name);
// False when the name or the value is not one the state takes.
bool setStartingState(MatchContext& match, std::string_view name, int value);
// What `started` holds that `fresh`, the same setup started on a game just started up, does not.
StartingState leftOverState(const MatchContext& started, const MatchContext& fresh);

} // namespace zorbel
