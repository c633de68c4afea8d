// Plays many whole matches with random but legal players, checking after every event what must
// always hold: the ball at rest on a playing square, points that add up, Stats that add up,
// stopwatches still with the timer off, and a match that ends after exactly four quarters.

#include "MatchFixture.h"

#include "testing/RandomPlayer.h"

namespace zorbel::testing {
namespace {

struct SoakCase {
    const char* name;
    int players;
    bool timerOn;
};

class SoakTest : public MatchFixture {
protected:
    int sum(std::initializer_list<Control> labels)
    {
        int total = 0;
        for (Control label : labels)
            total += counter(label);
        return total;
    }

    void checkInvariants(const SoakCase& c)
    {
        using enum Control;
        if (!match.timers().flightTimer.running()) {
            ASSERT_TRUE(isPlayingSquare(state().ball)) << state().ball.x << ", " << state().ball.y;
        }
        ASSERT_EQ(counter(t1), 6 * sum({ g1, g1a, g1b, g1c }) + sum({ b1, b1a, b1b, b1c }));
        ASSERT_EQ(counter(t2), 6 * sum({ g2, g2a, g2b, g2c }) + sum({ b2, b2a, b2b, b2c }));
        ASSERT_EQ(counter(statot1), counter(m1) + counter(bc1) + counter(fk1));
        ASSERT_EQ(counter(statot2), counter(m2) + counter(bc2) + counter(fk2));
        if (!c.timerOn) {
            ASSERT_EQ(counter(w1) + counter(w2), 0);
        }
        ASSERT_LE(state().quarter, 5);
    }
};

TEST_F(SoakTest, WholeMatchesKeepTheirInvariants)
{
    const SoakCase cases[] = {
        { "one player against the computer, timer on", 1, true },
        { "one player against the computer, timer off", 1, false },
        { "two players, timer on", 2, true },
        { "two players, timer off", 2, false },
    };
    constexpr int matchesPerCase = 50;
    constexpr int stepLimit = 200000;
    std::uint64_t seed = 1;
    for (const SoakCase& c : cases) {
        for (int game = 0; game < matchesPerCase; ++game, ++seed) {
            SCOPED_TRACE(::testing::Message() << c.name << ", seed " << seed);
            const int endsBefore = host.endsOfGame();
            match.startNewMatch({ .players = c.players,
                .name1 = "Ann",
                .name2 = "Bob",
                .minutes = 1,
                .timerOn = c.timerOn,
                .secondsPerTurn = 6 });
            RandomPlayer player(match, view, scheduler, seed);
            int steps = 0;
            while (state().quarter < 5 && steps++ < stepLimit) {
                player.step();
                checkInvariants(c);
                if (HasFatalFailure())
                    return;
            }
            ASSERT_EQ(state().quarter, 5);
            EXPECT_EQ(host.endsOfGame(), endsBefore + 1);
            EXPECT_EQ(state().finalPoints1, counter(Control::t1));
            EXPECT_EQ(state().finalPoints2, counter(Control::t2));

            // A celebration or pause still under way hands the ball to nobody.
            scheduler.advance(5000);
            EXPECT_FALSE(shown(Control::roll).enabled);
            EXPECT_FALSE(match.timers().computerTimer.running());
            EXPECT_FALSE(match.timers().clockTimer.running());
        }
    }
}

} // namespace
} // namespace zorbel::testing
