// Guards the strong computer's choice: for every square, every roll, either player and either
// state of the reverse-kick test, the kick it chooses is worth at least as much as every other
// candidate, each ended by the flight's rules.

#include "MatchFixture.h"

#include "computer/StrongKick.h"
#include "match/KickPath.h"

namespace zorbel::testing {
namespace {

TEST(StrongKick, TheChosenKickIsNeverWorseThanAnyOtherCandidate)
{
    const PositionValues& values = PositionValues::solved();
    int worse = 0;
    for (const Square ball : playingSquares()) {
        for (int first = 0; first <= 6; ++first) {
            for (int second = 0; second <= 6; ++second) {
                if (first == 0 && second == 0)
                    continue;
                for (const int kicker : { 1, 2 }) {
                    for (const ReverseKick test : { ReverseKick::settled, ReverseKick::pending }) {
                        const WeighedKick best
                            = bestKick(values, { ball, kicker, { first, second }, test });
                        auto worthOf = [&](DicePair dice, DirectionPair directions) {
                            return values.kickWorth(kicker,
                                kickEnd({ ball, dice.first, dice.second, directions.first,
                                    directions.second, test }));
                        };
                        // The kick chosen is one of the candidates, weighed as it will fly.
                        EXPECT_TRUE(best.dice == (DicePair { first, second })
                            || best.dice == (DicePair { second, first }));
                        EXPECT_EQ(best.worth, worthOf(best.dice, best.directions));
                        for (const DicePair dice :
                            { DicePair { first, second }, DicePair { second, first } }) {
                            for (const DirectionPair pair : directionPairs) {
                                if (worthOf(dice, pair) <= best.worth)
                                    continue;
                                ADD_FAILURE() << "from (" << ball.x << ", " << ball.y << "), "
                                              << first << " and " << second << ", player " << kicker
                                              << ": a better kick was left";
                                ASSERT_LT(++worse, 5);
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(StrongKick, TiesGoToTheFirstCandidateInTheClassicOrder)
{
    // From the right kick-in square every candidate with a die first to the right scores: right
    // and right with the dice as thrown comes first.
    const WeighedKick best
        = bestKick(PositionValues::solved(), { board::rightKickIn, 2, { 3, 4 } });
    EXPECT_EQ(best.dice, (DicePair { 3, 4 }));
    EXPECT_EQ(best.directions.first, Direction::right);
    EXPECT_EQ(best.directions.second, Direction::right);
}

} // namespace
} // namespace zorbel::testing
