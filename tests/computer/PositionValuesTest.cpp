// Guards the strong computer's worths of the positions: the value iteration settles, every
// position is worth its best kick for every roll by the flight's rules and the odds of every draw
// (checked kick by kick, apart from the solve), hand-checked positions by the goals, and the
// board's mirror.

#include "MatchFixture.h"
#include "PositionValuesProbe.h"

#include "computer/StrongKick.h"
#include "core/EveryDraw.h"
#include "match/Dice.h"
#include "match/KickPath.h"

#include <algorithm>

namespace zorbel::testing {
namespace {

using namespace board;
constexpr double playGoesOn = PositionValues::playGoesOn;

const PositionValues& values()
{
    return PositionValues::solved();
}

std::vector<Odds<DicePair>> throwOdds(ThrowRules rules)
{
    EveryDraw everyDraw(20);
    return everyDraw.oddsOf([rules](RandomSource& random) { return drawDice(random, rules); });
}

// The worth of the best of the 32 candidates, each ended by the flight's rules.
double bestWorth(int kicker, Square ball, DicePair dice)
{
    double best = -1e9;
    for (const DicePair order : { dice, DicePair { dice.second, dice.first } }) {
        for (const DirectionPair pair : directionPairs) {
            const Square end = kickEnd(
                { ball, order.first, order.second, pair.first, pair.second, ReverseKick::settled });
            best = std::max(best, values().kickWorth(kicker, end));
        }
    }
    return best;
}

double beforeRoll(int kicker, Square ball, const std::vector<Odds<DicePair>>& throws)
{
    double worth = 0;
    for (const auto& [dice, chance] : throws)
        worth += chance * bestWorth(kicker, ball, dice);
    return worth;
}

TEST(PositionValues, TheIterationSettles)
{
    EXPECT_LT(PositionValuesProbe::rounds(values()), 1000);
    EXPECT_LE(PositionValuesProbe::lastChange(values()), PositionValues::tolerance);
    // Solved afresh, the worths come out the same.
    const PositionValues again = PositionValuesProbe::solve();
    for (const Square square : playingSquares())
        EXPECT_EQ(again.held(2, square), values().held(2, square));
}

TEST(PositionValues, EveryPositionIsWorthItsBestKickForEveryRoll)
{
    const auto rolls = throwOdds({});
    double largestResidual = 0;
    for (const int player : { 1, 2 }) {
        for (const Square square : playingSquares()) {
            const double residual
                = std::abs(beforeRoll(player, square, rolls) - values().held(player, square));
            largestResidual = std::max(largestResidual, residual);
        }
        // A bounce won is worth the best kicks of its smaller dice.
        const double bounce = beforeRoll(player, centre, throwOdds({ .afterBounce = true }));
        EXPECT_NEAR(values().wonBounce(player), bounce, 1e-8);
    }
    EXPECT_LT(largestResidual, 1e-8);
}

TEST(PositionValues, OneStepInFrontOfGoalEveryRollScores)
{
    struct Case {
        const char* name;
        int player;
        Square ball;
        Square goal;
    };
    const Case cases[] = {
        { "player 2 on the right kick-in square", 2, rightKickIn, { rightGoalColumn, middleRow } },
        { "player 1 on the left kick-in square", 1, leftKickIn, { leftGoalColumn, middleRow } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every roll has a die of 1 or more to kick one step into the goal; the bounce after it is
        // even.
        EXPECT_NEAR(values().held(c.player, c.ball), 6, 1e-9);
        for (const auto& [dice, chance] : throwOdds({})) {
            const WeighedKick best = bestKick(values(), { c.ball, c.player, dice });
            EXPECT_NEAR(best.worth, 6, 1e-9);
            EXPECT_EQ(kickEnd({ c.ball, best.dice.first, best.dice.second, best.directions.first,
                          best.directions.second, ReverseKick::settled }),
                c.goal);
        }
    }
}

TEST(PositionValues, TwoStepsInFrontOfGoalEveryRollOfTwoOrMoreScores)
{
    const Square ball { 7850, middleRow };
    for (const auto& [dice, chance] : throwOdds({})) {
        if (dice.first + dice.second < 2)
            continue;
        SCOPED_TRACE(::testing::Message() << dice.first << " and " << dice.second);
        EXPECT_NEAR(bestKick(values(), { ball, 2, dice }).worth, 6, 1e-9);
    }
    // With 1 and 0 it cannot, and the position is worth less than a sure goal.
    EXPECT_LT(values().held(2, ball), 6);
    EXPECT_GT(values().held(2, ball), 5);
}

TEST(PositionValues, WhatAKickIsWorthByWhereItEnds)
{
    const auto& v = values();
    const Square light { 7040, 2635 };
    const Square plain { 6635, 3850 };
    const Square middleDark { 6230, middleRow };
    const Square outsideDark { 4610, topRow };
    auto twoWays = [&](double kicker, Square square) {
        return playGoesOn * (kicker * v.held(2, square) - (1 - kicker) * v.held(1, square));
    };
    struct Case {
        const char* name;
        Square end;
        double worth;
    };
    const Case cases[] = {
        { "a goal at the right end: 6 and an even bounce", { rightGoalColumn, middleRow },
            6 + playGoesOn * (v.wonBounce(2) - v.wonBounce(1)) / 2 },
        { "a goal at the left end counts for player 1", { leftGoalColumn, middleRow },
            -6 + playGoesOn * (v.wonBounce(2) - v.wonBounce(1)) / 2 },
        { "a behind, then player 1 kicks in", { rightGoalColumn, upperBehindRow },
            1 - playGoesOn * v.held(1, rightKickIn) },
        { "a behind at the left end, then the kicker kicks in", { leftGoalColumn, lowerBehindRow },
            -1 + playGoesOn * v.held(2, leftKickIn) },
        { "a mark keeps the ball", light, playGoesOn * v.held(2, light) },
        { "a plain square gives it away", plain, -playGoesOn * v.held(1, plain) },
        { "a middle dark square: the kicker's six times in ten", middleDark,
            twoWays(0.6, middleDark) },
        { "an outside dark square: even", outsideDark, twoWays(0.5, outsideDark) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(v.kickWorth(2, c.end), c.worth, 1e-12);
    }
}

TEST(PositionValues, PlayerOneSeesThePositionsInTheMirror)
{
    for (const Square square : playingSquares())
        EXPECT_NEAR(values().held(1, mirrored(square)), values().held(2, square), 1e-9);
    EXPECT_NEAR(values().wonBounce(1), values().wonBounce(2), 1e-9);
}

} // namespace
} // namespace zorbel::testing
