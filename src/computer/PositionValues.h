#pragma once

#include "core/EveryDraw.h"
#include "match/Board.h"

#include <array>
#include <vector>

namespace zorbel {

// What each position between turns is worth to the player in possession: the points they can
// expect to score more than the other player from there on, both kicking as well as the dice allow.
// Found by value iteration over the ball's square and the player in possession, with the odds of
// every draw the rules make (the dice after a bounce and at any other roll, the umpire's calls) and
// every kick's path by the flight's own rules. Both players kick as the computer does, its
// reversing kicks turning back wherever the first leg ends. A quarter can end after any kick, and
// play then starts again from the bounce, which is even: so what follows a kick counts at the
// chance that play goes on.
class PositionValues {
public:
    // Solved once, the first time they are asked for.
    static const PositionValues& solved();

    // The chance that play goes on after a kick: a quarter holds about seventy kicks.
    static constexpr double playGoesOn = 1 - 1.0 / 70;
    // The solve ends with the round in which no worth changed by more than this.
    static constexpr double tolerance = 1e-10;

    // Worth to the player in possession on a playing square, before the roll.
    double held(int player, Square square) const;
    // Worth to the player of winning a centre bounce, before the first roll's smaller dice.
    double wonBounce(int player) const;
    // Worth to the kicker of a kick that ends on `end`: where it comes to rest, before any umpire's
    // call, or the goal or behind square it reaches.
    double kickWorth(int kicker, Square end) const;

private:
    // Tests and benchmarks solve afresh and look at how the solve went through a probe of theirs.
    friend class PositionValuesProbe;

    struct Worths {
        std::array<std::vector<double>, 2> held; // by player, by square
        std::array<double, 2> wonBounce {};
    };

    PositionValues() = default;
    static PositionValues solve();
    double endWorth(int kicker, int end, const Worths& worths) const;

    // The worth to each kicker of each end, by the solved worths: what every decision looks up.
    std::array<std::vector<double>, 2> m_endWorths;
    // Who has the ball after a kick rests on each kind of square, by kicker.
    std::array<std::array<std::vector<Odds<int>>, 2>, 4> m_holders;
    Worths m_worths;
    int m_rounds = 0;
    double m_lastChange = 0;
};

} // namespace zorbel
