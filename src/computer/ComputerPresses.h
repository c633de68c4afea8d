#pragma once

#include "core/RandomSource.h"
#include "match/Control.h"
#include "match/MatchState.h"
#include "save/ComputerStrength.h"

#include <functional>
#include <vector>

namespace zorbel {

// Whether the board in front of the player takes a click on the control now.
using ClickTaken = std::function<bool(Control)>;

// The controls the computer at `strength` presses for `player` where the match stands, in order:
// Roll when it is the player's turn to roll; once rolled, Swap when its plan takes the dice the
// other way round, the two pads' arrows and Kick. Nothing while it is not the player's turn to
// press. It plans on a copy of the match, so the match's own draws are untouched; the plan's own
// chances (Easy's passing over, the fallback's) come from `ownChance`. This is how a side of a
// match played over the network lets the computer press for it.
std::vector<Control> computerPresses(const MatchState& state, int player, ComputerStrength strength,
    RandomSource& ownChance, const ClickTaken& clickTaken);

} // namespace zorbel
