#pragma once

#include "match/Board.h"

#include <optional>

namespace zorbel {

struct MatchState;

// The stepping rules of a kick's flight, on the state's ball, steps left in each leg, directions
// and reverse-kick test alone: the flight moves the real ball with them and the kick-path aid
// moves a copy, so the two can never disagree.
namespace ballStep {
// One moving tick: settles the reverse-kick test on the kick's first, then moves the ball one step
// (the first leg before the second) and turns it at a wall or an edge, the stop rule included.
// Nothing moves while a pad has no direction.
struct Step {
    bool moved = false;
    std::optional<BoundaryKind> boundary; // the wall or edge the step met
};
Step take(MatchState& s);

// No steps left: the ball has come to rest.
bool atRest(const MatchState& s);
} // namespace ballStep

} // namespace zorbel
