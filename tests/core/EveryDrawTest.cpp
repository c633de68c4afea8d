// Guards the odds of a rule taken from its own draws: every sequence of draws is met once, each
// outcome's chance is the sum of its sequences', and a rule that may draw for ever is cut short
// with the rest scaled to add up to 1.

#include "core/EveryDraw.h"

#include <gtest/gtest.h>

#include <utility>

namespace zorbel {
namespace {

double chanceOf(const auto& odds, const auto& outcome)
{
    for (const auto& each : odds) {
        if (each.outcome == outcome)
            return each.chance;
    }
    return 0;
}

double total(const auto& odds)
{
    double sum = 0;
    for (const auto& each : odds)
        sum += each.chance;
    return sum;
}

TEST(EveryDraw, TwoDrawsMeetEveryPairOnce)
{
    EveryDraw everyDraw(4);
    const auto odds = everyDraw.oddsOf([](RandomSource& random) {
        const int first = random.uniform(1, 3);
        return std::pair(first, random.uniform(0, 1));
    });
    ASSERT_EQ(odds.size(), 6u);
    for (const auto& [outcome, chance] : odds)
        EXPECT_DOUBLE_EQ(chance, 1.0 / 6);
}

TEST(EveryDraw, OutcomesReachedByManySequencesAddTheirChances)
{
    EveryDraw everyDraw(4);
    // The sum of two dice of 1 to 3, where a second draw is made only after a 3.
    const auto odds = everyDraw.oddsOf([](RandomSource& random) {
        const int first = random.uniform(1, 3);
        return first < 3 ? first : first + random.uniform(1, 3);
    });
    EXPECT_DOUBLE_EQ(chanceOf(odds, 1), 1.0 / 3);
    EXPECT_DOUBLE_EQ(chanceOf(odds, 2), 1.0 / 3);
    EXPECT_DOUBLE_EQ(chanceOf(odds, 4), 1.0 / 9);
    EXPECT_DOUBLE_EQ(chanceOf(odds, 6), 1.0 / 9);
    EXPECT_DOUBLE_EQ(chanceOf(odds, 3), 0);
    EXPECT_DOUBLE_EQ(total(odds), 1);
}

TEST(EveryDraw, ARuleThatDrawsAgainUntilItLikesTheResultIsCutShort)
{
    // A coin thrown again until it shows 1 always ends on 1; the chance of a run longer than the
    // longest sequence is left out and the rest scaled.
    EveryDraw everyDraw(8);
    int runs = 0;
    const auto odds = everyDraw.oddsOf([&runs](RandomSource& random) {
        ++runs;
        int throws = 1;
        while (random.uniform(0, 1) == 0)
            ++throws;
        return throws > 2 ? 3 : throws;
    });
    EXPECT_EQ(runs, 9); // 1, 01, 001, ... up to seven 0s, and the eight 0s cut short
    EXPECT_DOUBLE_EQ(total(odds), 1);
    EXPECT_NEAR(chanceOf(odds, 1), 0.5, 0.5 / 128);
    EXPECT_NEAR(chanceOf(odds, 2), 0.25, 0.25 / 128);
}

TEST(EveryDraw, ARuleThatDrawsNothingHasOneSureOutcome)
{
    EveryDraw everyDraw(1);
    const auto odds = everyDraw.oddsOf([](RandomSource&) { return 7; });
    ASSERT_EQ(odds.size(), 1u);
    EXPECT_EQ(odds[0].outcome, 7);
    EXPECT_DOUBLE_EQ(odds[0].chance, 1);
}

} // namespace
} // namespace zorbel
