// Guards the odds of a throw as the dice rules make them, taken from the rules' own draws: seven
// faces at a roll, six after a bounce, no "10" at the match's opening, never two zeros.

#include "core/EveryDraw.h"
#include "match/Dice.h"

#include <gtest/gtest.h>

namespace zorbel::testing {
namespace {

// Works out the exact chance of one pair of dice by running the dice rules over their possible
// draws, so the results carry no sampling error. The test sets up three kinds of throw, lists the
// expected fractions for each, and compares them with a tolerance for rounding alone. A pair that
// never comes up is missing from the odds and gets the chance 0.
double chanceOf(ThrowRules rules, DicePair dice)
{
    EveryDraw everyDraw(20);
    const auto odds
        = everyDraw.oddsOf([rules](RandomSource& random) { return drawDice(random, rules); });
    double sum = 0;
    double chance = 0;
    for (const auto& each : odds) {
        sum += each.chance;
        if (each.outcome == dice)
            chance = each.chance;
    }
    // The chances must add up to 1. This catches a draw that was lost or counted twice even when
    // the pair asked for looks right.
    EXPECT_NEAR(sum, 1, 1e-12);
    return chance;
}

TEST(DiceOdds, EachThrowByItsRules)
{
    const ThrowRules roll {};
    const ThrowRules afterBounce { .afterBounce = true };
    const ThrowRules opening { .afterBounce = true, .beforeFirstTick = true };
    struct Case {
        const char* name;
        ThrowRules rules;
        DicePair dice;
        double chance;
    };
    // A roll has 7 x 7 = 49 pairs, and 0 and 0 is split evenly between 1-0 and 0-1, which adds
    // 1/98 to each. After a bounce there are 36 pairs, so 1/36 + 1/72 = 1/24. At the opening a
    // thrown 1-0 is refused, which leaves 35 pairs: 1-0 keeps just its half of 0-0, 1/70, and 0-1
    // has 1/35 + 1/70 = 3/70.
    const Case cases[] = {
        { "a roll: 6 and 6, one face of seven each", roll, { 6, 6 }, 1.0 / 49 },
        { "a roll: 3 then 5", roll, { 3, 5 }, 1.0 / 49 },
        { "a roll: never 0 and 0", roll, { 0, 0 }, 0 },
        { "a roll: 1 then 0, or half of 0 and 0", roll, { 1, 0 }, 1.0 / 49 + 1.0 / 98 },
        { "a roll: 0 then 1 likewise", roll, { 0, 1 }, 1.0 / 49 + 1.0 / 98 },
        { "after a bounce: never a 6", afterBounce, { 6, 2 }, 0 },
        { "after a bounce: 5 and 5, one face of six each", afterBounce, { 5, 5 }, 1.0 / 36 },
        { "after a bounce: 1 then 0, or half of 0 and 0", afterBounce, { 1, 0 }, 1.0 / 24 },
        { "the opening: 1 then 0 only from 0 and 0", opening, { 1, 0 }, 1.0 / 70 },
        { "the opening: 0 then 1, or half of 0 and 0", opening, { 0, 1 }, 3.0 / 70 },
        { "the opening: any other pair, one of the 35 left", opening, { 2, 4 }, 1.0 / 35 },
        { "a roll before the first tick: a 6 stands", { .beforeFirstTick = true }, { 6, 0 },
            1.0 / 49 },
        { "a roll before the first tick: 1 then 0 is thrown again as after a bounce",
            { .beforeFirstTick = true }, { 5, 5 }, 1.0 / 49 + 1.0 / 49 / 35 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(chanceOf(c.rules, c.dice), c.chance, 1e-12);
    }
}

} // namespace
} // namespace zorbel::testing
