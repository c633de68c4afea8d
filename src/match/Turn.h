#pragma once

#include "match/Control.h"

namespace zorbel {

struct MatchContext;

// A human's turn: roll, point each die on its pad, perhaps swap, kick.
namespace turn {
void roll(MatchContext& match);
// A click on one of the eight pad arrows: the first click on each pad since the roll stands.
void aim(MatchContext& match, Control arrow);
void swap(MatchContext& match);
// Starts the flight once both pads have been clicked; does nothing before.
void kick(MatchContext& match);
} // namespace turn

} // namespace zorbel
