#pragma once

#include "core/Scheduler.h"
#include "save/ComputerStrength.h"

namespace zorbel {

struct MatchContext;

// How the computer chooses its kick, from the ball where it stands and the dice as thrown.
namespace computerPlan {
// Searches the 16 targets in order of preference, 32 candidates each (16 pairs of directions,
// each with the dice in both orders), and takes the first candidate that reaches its target.
// Sets both directions and the dice order, and the computer's step to `planned` or `fellBack`.
// That is Classic. Easy, three times in ten, passes over the target found for the next one it can
// reach. Strong makes Classic's search, which sets how long it seems to think and the draws it
// makes, then kicks the candidate of the highest worth. For player 1, in a match between
// computers, the plan is made in the mirror.
void plan(MatchContext& match, ComputerStrength strength);

// How long the computer seems to think: 5 ms for each rejected candidate, in its own half
// sometimes a random time instead, never under a second.
Millis thinkTime(MatchContext& match);
} // namespace computerPlan

} // namespace zorbel
