#include "computer/PositionValues.h"

#include "computer/DirectionPairs.h"
#include "match/Dice.h"
#include "match/KickEnds.h"
#include "match/LandingRules.h"
#include "match/MatchState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace zorbel {

namespace {
using namespace board;

constexpr int squareCount = 169;
// Where a kick can end: a playing square by its number, or one of the four kinds of scoring
// square after them.
constexpr int endCount = squareCount + 4;
// A throw that draws more often than this is left out of the odds: only a run of rethrows at a
// match's opening gets near it, at a chance of one in 36 to the ninth.
constexpr std::size_t longestThrow = 20;
constexpr int mostRounds = 5000;

int squareNumber(Square square)
{
    return *playingSquareNumber(square);
}

int endNumber(Square end)
{
    if (const auto scoring = scoringSquareAt(end))
        return squareCount + static_cast<int>(*scoring);
    return squareNumber(end);
}

std::vector<Odds<DicePair>> rollOdds(ThrowRules rules)
{
    EveryDraw everyDraw(longestThrow);
    return everyDraw.oddsOf([rules](RandomSource& random) { return drawDice(random, rules); });
}

// A roll as the computer meets it: the dice in either order, so the 32 candidates are the same for
// both orders of a throw.
struct Roll {
    double chance;
    std::vector<std::uint8_t> ends; // where the candidates end, each end once
};

// The rolls from a square, each with the ends its candidates reach by the flight's own rules.
std::vector<Roll> rollsFrom(Square ball, const std::vector<Odds<DicePair>>& throws)
{
    const KickEnds& ends = KickEnds::table();
    std::vector<Roll> rolls;
    std::vector<DicePair> met;
    for (const auto& [dice, chance] : throws) {
        const DicePair ordered { std::min(dice.first, dice.second),
            std::max(dice.first, dice.second) };
        const auto known = std::ranges::find(met, ordered);
        if (known != met.end()) {
            rolls[static_cast<std::size_t>(known - met.begin())].chance += chance;
            continue;
        }
        met.push_back(ordered);
        Roll roll { chance, {} };
        // A double has one order.
        const std::array orders { ordered, DicePair { ordered.second, ordered.first } };
        const std::size_t orderCount = ordered.first == ordered.second ? 1 : 2;
        for (const DicePair order : std::span(orders).first(orderCount)) {
            for (const DirectionPair pair : directionPairs) {
                const auto end = static_cast<std::uint8_t>(endNumber(ends.end({ ball, order.first,
                    order.second, pair.first, pair.second, ReverseKick::settled })));
                if (std::ranges::find(roll.ends, end) == roll.ends.end())
                    roll.ends.push_back(end);
            }
        }
        rolls.push_back(std::move(roll));
    }
    return rolls;
}

// Worth of a position before the roll: each roll at its chance, with the best end its candidates
// reach.
double beforeRoll(const std::vector<Roll>& rolls, const std::array<double, endCount>& endWorths)
{
    double worth = 0;
    for (const Roll& roll : rolls) {
        double best = endWorths[roll.ends.front()];
        for (const std::uint8_t end : roll.ends)
            best = std::max(best, endWorths[end]);
        worth += roll.chance * best;
    }
    return worth;
}
} // namespace

const PositionValues& PositionValues::solved()
{
    static const PositionValues values = solve();
    return values;
}

PositionValues PositionValues::solve()
{
    PositionValues values;
    EveryDraw umpire(1);
    for (const SquareKind kind :
        { SquareKind::plain, SquareKind::light, SquareKind::outsideDark, SquareKind::middleDark }) {
        for (const int kicker : { 1, 2 }) {
            values.m_holders[static_cast<std::size_t>(kind)][kicker - 1] = umpire.oddsOf(
                [&](RandomSource& random) { return holderAfterRest(random, kind, kicker); });
        }
    }

    const auto ordinaryThrows = rollOdds({});
    std::vector<std::vector<Roll>> rolls;
    for (const Square square : playingSquares())
        rolls.push_back(rollsFrom(square, ordinaryThrows));
    const std::vector<Roll> bounceRolls = rollsFrom(centre, rollOdds({ .afterBounce = true }));

    Worths& worths = values.m_worths;
    for (auto& held : worths.held)
        held.assign(squareCount, 0.0);
    std::array<std::array<double, endCount>, 2> endWorths;
    do {
        for (const int player : { 1, 2 }) {
            for (int end = 0; end < endCount; ++end)
                endWorths[player - 1][end] = values.endWorth(player, end, worths);
        }
        Worths next = worths;
        for (std::size_t p = 0; p < 2; ++p) {
            for (int i = 0; i < squareCount; ++i)
                next.held[p][i] = beforeRoll(rolls[i], endWorths[p]);
            next.wonBounce[p] = beforeRoll(bounceRolls, endWorths[p]);
        }
        double change = 0;
        for (std::size_t p = 0; p < 2; ++p) {
            for (int i = 0; i < squareCount; ++i)
                change = std::max(change, std::abs(next.held[p][i] - worths.held[p][i]));
            change = std::max(change, std::abs(next.wonBounce[p] - worths.wonBounce[p]));
        }
        worths = std::move(next);
        values.m_lastChange = change;
        ++values.m_rounds;
    } while (values.m_lastChange > tolerance && values.m_rounds < mostRounds);
    for (const int kicker : { 1, 2 }) {
        for (int end = 0; end < endCount; ++end)
            values.m_endWorths[kicker - 1].push_back(values.endWorth(kicker, end, worths));
    }
    return values;
}

double PositionValues::endWorth(int kicker, int end, const Worths& worths) const
{
    // The next holder's worth, as the kicker counts it.
    auto holding = [&](int holder, int square) {
        const double worth = worths.held[holder - 1][square];
        return holder == kicker ? worth : -worth;
    };
    if (end >= squareCount) {
        const Score score = scoreAt(static_cast<ScoringSquare>(end - squareCount));
        const double points = score.scorer == kicker ? score.points : -score.points;
        // The bounce after a goal is even.
        const double next = score.goal
            ? (worths.wonBounce[kicker - 1] - worths.wonBounce[otherPlayer(kicker) - 1]) / 2
            : holding(score.kicksIn, squareNumber(score.restart));
        return points + playGoesOn * next;
    }
    const SquareKind kind = squareKind(playingSquares()[end]);
    double next = 0;
    for (const auto& [holder, chance] : m_holders[static_cast<std::size_t>(kind)][kicker - 1])
        next += chance * holding(holder, end);
    return playGoesOn * next;
}

double PositionValues::held(int player, Square square) const
{
    return m_worths.held[player - 1][squareNumber(square)];
}

double PositionValues::wonBounce(int player) const
{
    return m_worths.wonBounce[player - 1];
}

double PositionValues::kickWorth(int kicker, Square end) const
{
    return m_endWorths[kicker - 1][endNumber(end)];
}

} // namespace zorbel
