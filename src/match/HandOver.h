#pragma once

namespace zorbel {

struct MatchContext;

// The computer's working state at the start of its turn, from the ball where it stands.
void resetComputerTurn(MatchContext& match);

// Starts a turn of `player` (1 or 2) with the ball where it stands: the possession arrow turns to
// the player and either `roll` waits for a human or the computer's timer starts. The caller sets
// `player`.
void giveBallTo(MatchContext& match, int player);

} // namespace zorbel
