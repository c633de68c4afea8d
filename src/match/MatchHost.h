#pragma once

#include "match/Control.h"

#include <string>

namespace zorbel {

// The game around a match: where the goal notice finds the scorer's name, and what follows the
// match's last tick.
class MatchHost {
public:
    virtual ~MatchHost() = default;
    // The name of player 1 or 2 as saved when the match was started.
    virtual std::string playerName(int player) = 0;
    // The fourth quarter is over; the state holds the final points.
    virtual void endOfGame() = 0;
    // A click the match has just handled, so that the game can keep it with the match.
    virtual void clicked(Control) { }
};

} // namespace zorbel
