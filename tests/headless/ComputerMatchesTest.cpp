// Guards the matches between computers: whole matches played to their ends, the same figures for
// the same seed, and the one line that reports them.

#include "headless/ComputerMatches.h"

#include <gtest/gtest.h>

#include <regex>

namespace zorbel {
namespace {

using enum ComputerStrength;

TEST(ComputerMatches, EveryMatchIsPlayedToItsEndAndCounted)
{
    // Twelve matches from seed 5, with player 1 strong and player 2 classic.
    const ComputerMatches matches { strong, classic, 12, 5 };
    const ComputerMatchesTally tally = playComputerMatches(matches);
    // A match lands in exactly one of the three counts, so one dropped or counted twice breaks the
    // sum.
    EXPECT_EQ(tally.won + tally.drawn + tally.lost, 12);
    // About 140 kicks a match for each side.
    EXPECT_GT(tally.decisions, 12 * 100);
    // At about 140 kicks a side, twelve matches make some 1680 decisions. Counting both sides'
    // kicks would give about 3360 and fail here.
    EXPECT_LT(tally.decisions, 12 * 200);
}

TEST(ComputerMatches, TheSameSeedPlaysTheSameMatches)
{
    for (const auto& [player1, player2] : { std::pair(easy, strong), std::pair(classic, easy) }) {
        SCOPED_TRACE(
            std::string(strengthName(player1)) + " against " + std::string(strengthName(player2)));
        const ComputerMatchesTally first = playComputerMatches({ player1, player2, 8, 42 });
        const ComputerMatchesTally again = playComputerMatches({ player1, player2, 8, 42 });
        // Only the seed differs here, so the last check below shows that the seed really reaches
        // the play.
        const ComputerMatchesTally other = playComputerMatches({ player1, player2, 8, 43 });
        EXPECT_EQ(first.won, again.won);
        EXPECT_EQ(first.drawn, again.drawn);
        EXPECT_EQ(first.margin, again.margin);
        EXPECT_EQ(first.decisions, again.decisions);
        // Either figure may coincide by chance between two seeds, so one difference is enough.
        EXPECT_TRUE(first.margin != other.margin || first.decisions != other.decisions);
    }
}

TEST(ComputerMatches, OneLineSaysHowPlayerOneFared)
{
    struct Case {
        const char* name;
        ComputerMatches matches;
        // In order: won, drawn, lost, margin summed over the matches, decisions, seconds spent on
        // them.
        ComputerMatchesTally tally;
        const char* line;
    };
    // First case: (1480 + 20 / 2) / 2000 is 74.5 %, 18600 / 2000 is +9.3 points, and 0.18 s / 1000
    // is 180 µs. Second case: 1.96 * sqrt(0.2 * 0.8 / 10) gives the 24.8 %.
    const Case cases[] = {
        { "a draw counts half; the interval is 95 %", { strong, classic, 2000, 1 },
            { 1480, 20, 500, 18600, 1000, 0.18 },
            "Strong against Classic: 1480 won, 20 drawn, 500 lost of 2000 (74.5 % ± 1.9 %), "
            "mean margin +9.3 points, 180 µs a decision" },
        { "a losing margin, a quick decision", { easy, classic, 10, 1 },
            { 2, 0, 8, -123, 400, 0.0012 },
            "Easy against Classic: 2 won, 0 drawn, 8 lost of 10 (20.0 % ± 24.8 %), "
            "mean margin -12.3 points, 3.0 µs a decision" },
        { "every match won", { strong, easy, 5, 1 }, { 5, 0, 0, 400, 10, 0.0001 },
            "Strong against Easy: 5 won, 0 drawn, 0 lost of 5 (100.0 % ± 0.0 %), "
            "mean margin +80.0 points, 10 µs a decision" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole line is compared, so signs, rounding and the decimal in 3.0 µs but not in 10
        // µs count too.
        EXPECT_EQ(describeComputerMatches(c.matches, c.tally), c.line);
    }
}

} // namespace
} // namespace zorbel
