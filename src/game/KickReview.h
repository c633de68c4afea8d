#pragma once

#include "computer/ChanceToWin.h"
#include "computer/StrongKick.h"
#include "game/ReplayText.h"

#include <array>
#include <vector>

namespace zorbel {

// One kick of a match weighed against the best kick its dice allowed, in the points the kicker can
// expect to score more than the other player from there on (the worth the strong computer plays
// by), and the roll before it against the average roll.
struct ReviewedKick {
    Millis at = 0; // in the replay, as the ball leaves the foot
    int quarter = 1;
    int secondsLeft = 0; // in the quarter, on the game clock
    int player = 1;
    WeighedKick chosen; // the dice in the order kicked, the pads' directions, and its worth
    WeighedKick best; // the first of the best, as the strong computer would have kicked
    // What the roll's best kick is worth against the average over every roll from that square.
    double luck = 0;
    MatchMoment moment; // the match as the kick left the foot, the ball still on its square
    // The kicker's chance to win as the turn stood before the roll, after the kick chosen and
    // after the best kick.
    double chanceBefore = 0;
    double chanceChosen = 0;
    double chanceBest = 0;

    double givenAway() const { return best.worth - chosen.worth; }
    double chanceGivenAway() const { return chanceBest - chanceChosen; }
};

// A player's kicks added up.
struct KickTotals {
    int kicks = 0;
    double givenAway = 0;
    double luck = 0;
};

// Every kick of the replay, in the order kicked, as the match plays again in virtual time; a turn
// that ran out of time before its kick is no kick.
std::vector<ReviewedKick> reviewKicks(const Replay& replay);

// Each player's totals, player 1 first.
std::array<KickTotals, 2> kickTotals(const std::vector<ReviewedKick>& kicks);

} // namespace zorbel
