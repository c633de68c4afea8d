// Guards a match between two machines without the wire between them: the guest's game, fed only
// the host's steps, plays the host's match exactly, each side saves it, and a step that cannot
// follow on abandons it in one sentence.

#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/FilledNewGame.h"
#include "game/FollowedMatch.h"
#include "game/HostedMatch.h"
#include "headless/RecordingView.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

constexpr Millis stepLength = 100;

// The host's machine: its own game, deciding the match.
struct HostMachine {
    HostMachine() { game.startUp(); }
    TemporaryFolder program;
    VirtualScheduler scheduler;
    SeededRandom random { 11, SeededRandom::Reseeding::Never };
    RecordingView view;
    FixedDate date { "15/12/2026" };
    Game game { scheduler, random, view, program.path(), date };
    SeededRandom ownChance { 5, SeededRandom::Reseeding::Never };
    ClickTaken clickTaken = [this](Control control) { return view.takesClick(control); };
};

// The guest's machine: a game of its own that follows the host's steps.
struct GuestMachine {
    GuestMachine() { game.startUp(); }
    TemporaryFolder program;
    FollowedMatch followed;
    RecordingView view;
    FixedDate date { "15/12/2026" };
    Game game { followed.scheduler(), followed.draws(), view, program.path(), date };
    SeededRandom ownChance { 7, SeededRandom::Reseeding::Never };
    ClickTaken clickTaken = [this](Control control) { return view.takesClick(control); };
};

class NetworkMatchTest : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
    void startBoth(int minutes, bool timerOn)
    {
        const FilledNewGame filled = fillNewGame(host.game,
            { .players = 2,
                .name1 = "Ann",
                .name2 = "Bob",
                .minutes = minutes,
                .timerOn = timerOn });
        ASSERT_TRUE(host.game.start(filled.choices, filled.secondsPerTurn).started());
        const ReplaySetup setup { .players = 2,
            .name1 = "Ann",
            .name2 = "Bob",
            .minutes = minutes,
            .timerOn = timerOn,
            .secondsPerTurn = filled.secondsPerTurn };
        ASSERT_TRUE(guest.followed.start(guest.game, setup).started());
    }

    // One step: the host's presses, a tenth of a second of the match, the step to the guest, and
    // the guest's presses back. False once the match has ended.
    bool playStep()
    {
        for (Control press :
            sidePresses(host.game, 1, ComputerStrength::classic, host.ownChance, host.clickTaken)) {
            if (host.clickTaken(press))
                host.game.match().click(press);
        }
        host.scheduler.advance(stepLength);
        const MatchStep step = hosted.nextStep();
        const auto problem = guest.followed.follow(guest.game, step, guest.clickTaken);
        EXPECT_EQ(problem, std::nullopt);
        if (problem || !host.game.matchInPlay())
            return false;
        for (Control press :
            sidePresses(guest.game, 2, ComputerStrength::strong, guest.ownChance, guest.clickTaken))
            hosted.pressForGuest(press, host.clickTaken);
        return true;
    }

    HostMachine host;
    GuestMachine guest;
    HostedMatch hosted { host.game };
};

TEST_P(NetworkMatchTest, TheGuestPlaysTheHostsMatchAndBothSaveIt)
{
    const auto [minutes, timerOn] = GetParam();
    startBoth(minutes, timerOn);
    int steps = 0;
    while (playStep())
        ASSERT_LT(++steps, 200'000) << "the match never ended";

    EXPECT_FALSE(guest.game.matchInPlay());
    ASSERT_TRUE(host.game.lastReplay());
    EXPECT_EQ(host.game.lastReplay(), guest.game.lastReplay());
    EXPECT_EQ(host.game.match().state().finalPoints1, guest.game.match().state().finalPoints1);
    EXPECT_EQ(host.game.match().state().finalPoints2, guest.game.match().state().finalPoints2);
    for (const Game* side : { &host.game, &guest.game }) {
        EXPECT_EQ(side->saveProblem(), std::nullopt);
        EXPECT_EQ(side->saveFolder().lookAtPlayer("Ann"), Entry::file);
        EXPECT_EQ(side->saveFolder().lookAtPlayer("Bob"), Entry::file);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryQuarterLength, NetworkMatchTest,
    ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Bool()));

TEST(NetworkMatchRules, TheGuestPressesOnlyItsOwnTurnsAndNeverTheBounce)
{
    MatchState state;
    state.player = 2;
    EXPECT_TRUE(pressIsPlayers(2, Control::roll, state));
    EXPECT_FALSE(pressIsPlayers(1, Control::kick, state));
    EXPECT_FALSE(pressIsPlayers(2, Control::bounce, state));
    EXPECT_TRUE(pressIsPlayers(1, Control::bounce, state));
    EXPECT_FALSE(pressIsPlayers(2, Control::die1, state));
}

class FollowFaultTest : public NetworkMatchTest { };

TEST_F(FollowFaultTest, AStepThatCannotFollowOnAbandonsTheMatchInOneSentence)
{
    startBoth(1, true);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(playStep());
    const Millis at = guest.followed.followedTo();
    struct Case {
        const char* name;
        MatchStep step;
    };
    const Case cases[] = {
        { "a step behind the guest", { at - stepLength, {}, {} } },
        { "a click before the step the guest has",
            { at + stepLength, {}, { { at - 1, Control::roll } } } },
        { "a click past its step's end",
            { at + stepLength, {}, { { at + 2 * stepLength, Control::roll } } } },
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.name);
        const auto problem = guest.followed.follow(guest.game, fault.step, guest.clickTaken);
        ASSERT_TRUE(problem);
        EXPECT_EQ(*problem, "The host's steps came out of order, so the match is abandoned.");
    }
}

TEST_F(FollowFaultTest, ADrawTheRulesCannotMakeAbandonsTheMatch)
{
    startBoth(1, true);
    // The centre bounce draws from 1 to 10: 99 is no draw of this match.
    const auto problem = guest.followed.follow(guest.game,
        { stepLength, { 99, 99 }, { { stepLength, Control::bounce } } }, guest.clickTaken);
    EXPECT_EQ(
        problem, "The match on this machine went another way than the host's, so it is abandoned.");
}

} // namespace
} // namespace zorbel
