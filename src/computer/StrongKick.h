#pragma once

#include "computer/DirectionPairs.h"
#include "computer/PositionValues.h"
#include "match/Dice.h"
#include "match/MatchState.h"

#include <vector>

namespace zorbel {

// A candidate kick with what it is worth to the kicker.
struct WeighedKick {
    DicePair dice; // in the order kicked
    DirectionPair directions;
    double worth = 0;
};

// Where the computer stands to kick: the ball, the player it kicks for, the dice as thrown and the
// reverse-kick test as the state holds it.
struct KickTurn {
    Square ball;
    int kicker = 2;
    DicePair thrown;
    ReverseKick reverseKick = ReverseKick::settled;
};

// The 32 candidates, in the order the classic plan tries them (each pair of directions with the
// dice as thrown, then exchanged), each weighed by where the flight's rules end it.
std::vector<WeighedKick> weighedCandidates(const PositionValues& values, const KickTurn& turn);

// The strong computer's kick: the candidate of the highest worth, the first of them on a tie.
WeighedKick bestKick(const PositionValues& values, const KickTurn& turn);

} // namespace zorbel
