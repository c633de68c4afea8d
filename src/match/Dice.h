#pragma once

namespace zorbel {

struct MatchContext;

// Throws the two dice as a roll does, the computer's included: 0 to 6 each, or 0 to 5 on the first
// roll after a centre bounce; 1 then 0 thrown again before the quarter's first clock tick of the
// match's first quarter; 0 and 0 made into 1 and 0 or 0 and 1. Sets the steps of both legs and
// shows the dice.
void throwDice(MatchContext& match);

// Exchanges the two dice as shown; the pads keep their directions.
void swapDice(MatchContext& match);

} // namespace zorbel
