#pragma once

#include "core/Scheduler.h"

namespace zorbel {

struct MatchContext;

// How the computer chooses its kick, from the ball where it stands and the dice as thrown.
namespace computerPlan {
// Searches the 16 targets in order of preference, 32 candidates each (16 pairs of directions,
// each with the dice in both orders), and takes the first candidate that reaches its target.
// Sets both directions and the dice order, and the computer's step to `planned` or `fellBack`.
void plan(MatchContext& match);

// How long the computer seems to think: 5 ms for each rejected candidate, in its own half
// sometimes a random time instead, never under a second.
Millis thinkTime(MatchContext& match);
} // namespace computerPlan

} // namespace zorbel
