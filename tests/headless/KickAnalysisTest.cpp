// Guards the weighing of every kick of a replay: the strong computer never gives a point or a
// chance to win away, the easy computer gives more away than the classic over the same matches, the
// totals are the sums of their kicks, the weighing of a kick rests on nothing after it, and
// `--analyse` prints a line a kick and a line a player, or refuses a file that is no replay in one
// sentence.

#include "headless/KickAnalysis.h"
#include "core/TemporaryFolder.h"
#include "game/Game.h"
#include "game/KickReview.h"
#include "game/ReplayText.h"
#include "testing/GameOfItsOwn.h"
#include "testing/RandomPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

namespace zorbel {
namespace {

// A whole one-minute match of random but legal play by Ann against the computer at that strength.
Replay randomMatchAgainst(ComputerStrength computer, std::uint64_t seed)
{
    GameOfItsOwn own(seed);
    Game& game = own.game;
    EXPECT_TRUE(game.chooseComputerStrength(computer));
    EXPECT_TRUE(
        game.start({ true, false, "Ann", "Computer", "1 minute", false, true }, 8).started());
    RandomPlayer player(game.match(), own.view, own.scheduler, seed);
    for (int steps = 0; !game.lastReplay() && steps < 400000; ++steps)
        player.step();
    EXPECT_TRUE(game.lastReplay()) << "the match never ended";
    const ReadReplay read = readReplay("match.zs", game.lastReplay().value_or(""));
    EXPECT_TRUE(read.replay) << read.refusal;
    return read.replay.value_or(Replay {});
}

double givenAwayBy(const std::vector<ReviewedKick>& kicks, int player)
{
    return kickTotals(kicks)[player == 1 ? 0 : 1].givenAway;
}

TEST(KickAnalysis, TheStrongComputerGivesNothingAwayAndTheTotalsAreTheSums)
{
    const std::vector<ReviewedKick> kicks
        = reviewKicks(randomMatchAgainst(ComputerStrength::strong, 3));
    ASSERT_GT(kicks.size(), 20u);
    std::array<KickTotals, 2> summed;
    for (const ReviewedKick& kick : kicks) {
        if (kick.player == 2) {
            EXPECT_DOUBLE_EQ(kick.givenAway(), 0) << kick.quarter << ' ' << kick.secondsLeft;
            EXPECT_DOUBLE_EQ(kick.chanceGivenAway(), 0) << kick.quarter << ' ' << kick.secondsLeft;
        }
        EXPECT_GE(kick.givenAway(), 0);
        for (const double chance : { kick.chanceBefore, kick.chanceChosen, kick.chanceBest }) {
            EXPECT_GE(chance, 0);
            EXPECT_LE(chance, 1);
        }
        KickTotals& player = summed[kick.player - 1];
        ++player.kicks;
        player.givenAway += kick.givenAway();
        player.luck += kick.luck;
    }
    const std::array<KickTotals, 2> totals = kickTotals(kicks);
    for (int player : { 0, 1 }) {
        EXPECT_EQ(totals[player].kicks, summed[player].kicks);
        EXPECT_DOUBLE_EQ(totals[player].givenAway, summed[player].givenAway);
        EXPECT_DOUBLE_EQ(totals[player].luck, summed[player].luck);
        EXPECT_GT(totals[player].kicks, 0);
    }
    // Random kicks give points away, and with them chances to win.
    EXPECT_GT(totals[0].givenAway, 1.0);
    EXPECT_TRUE(std::ranges::any_of(
        kicks, [](const ReviewedKick& kick) { return kick.chanceGivenAway() > 0.01; }));
}

// Every figure of a weighed kick, to compare two weighings.
auto figuresOf(const ReviewedKick& kick)
{
    return std::tuple(kick.quarter, kick.secondsLeft, kick.player, kick.chosen.dice,
        kick.chosen.directions.first, kick.chosen.directions.second, kick.chosen.worth,
        kick.best.dice, kick.best.directions.first, kick.best.directions.second, kick.best.worth,
        kick.luck, kick.moment.margin, kick.chanceBefore, kick.chanceChosen, kick.chanceBest);
}

TEST(KickAnalysis, AKickIsWeighedTheSameWhateverFollowsIt)
{
    const Replay whole = randomMatchAgainst(ComputerStrength::classic, 9);
    const std::vector<ReviewedKick> wholeKicks = reviewKicks(whole);
    for (const std::size_t kept : { whole.clicks.size() / 3, whole.clicks.size() * 2 / 3 }) {
        SCOPED_TRACE(kept);
        // The match cut short at a click, and the match played on otherwise after it: every
        // click of Ann's first pad after it points the other way.
        Replay cut = whole;
        cut.clicks.resize(kept);
        cut.lastWait = 0;
        Replay otherwise = whole;
        for (std::size_t i = kept; i < otherwise.clicks.size(); ++i) {
            Control& control = otherwise.clicks[i].control;
            control = control == Control::up1 ? Control::down1
                : control == Control::down1   ? Control::up1
                                              : control;
        }
        const std::vector<ReviewedKick> cutKicks = reviewKicks(cut);
        const std::vector<ReviewedKick> otherKicks = reviewKicks(otherwise);
        ASSERT_GT(cutKicks.size(), 3u);
        ASSERT_LT(cutKicks.size(), wholeKicks.size());
        ASSERT_GE(otherKicks.size(), cutKicks.size());
        for (std::size_t i = 0; i < cutKicks.size(); ++i) {
            EXPECT_EQ(figuresOf(cutKicks[i]), figuresOf(wholeKicks[i])) << i;
            EXPECT_EQ(figuresOf(otherKicks[i]), figuresOf(wholeKicks[i])) << i;
        }
        // Pointing the pads the other way changed what came after.
        bool changedAfter = otherKicks.size() != wholeKicks.size();
        for (std::size_t i = cutKicks.size(); !changedAfter && i < wholeKicks.size(); ++i)
            changedAfter = figuresOf(otherKicks[i]) != figuresOf(wholeKicks[i]);
        EXPECT_TRUE(changedAfter);
    }
}

TEST(KickAnalysis, TheEasyComputerGivesMoreAwayThanTheClassicOverTheSameMatches)
{
    double easy = 0;
    double classic = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        easy += givenAwayBy(reviewKicks(randomMatchAgainst(ComputerStrength::easy, seed)), 2);
        classic += givenAwayBy(reviewKicks(randomMatchAgainst(ComputerStrength::classic, seed)), 2);
    }
    EXPECT_GT(classic, 0);
    EXPECT_GT(easy, classic);
}

TEST(KickAnalysis, AnalysePrintsALineAKickAndALinePlayer)
{
    const Replay replay = randomMatchAgainst(ComputerStrength::classic, 5);
    const std::vector<ReviewedKick> kicks = reviewKicks(replay);
    TemporaryFolder folder;
    const auto file = folder.path() / "match.zs";
    std::ofstream(file, std::ios::binary) << formatReplay(replay);
    std::ostringstream out;
    std::ostringstream error;
    ASSERT_EQ(analyseReplay(file, realFileSystem(), out, error), 0) << error.str();
    EXPECT_EQ(error.str(), "");
    std::vector<std::string> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), kicks.size() + 2);
    EXPECT_TRUE(lines.front().starts_with("Q1 1:00 Ann: dice ")) << lines.front();
    EXPECT_NE(lines.front().find(" points given away, luck "), std::string::npos);
    const std::array<KickTotals, 2> totals = kickTotals(kicks);
    char expected[128];
    std::snprintf(expected, sizeof expected,
        "Computer: %d kicks, %.1f points given away, luck %+.1f", totals[1].kicks,
        totals[1].givenAway, totals[1].luck);
    EXPECT_EQ(lines.back(), expected);
}

TEST(KickAnalysis, AFileThatIsNoReplayIsRefusedInOneSentence)
{
    TemporaryFolder folder;
    struct Case {
        const char* situation;
        const char* name;
        std::optional<std::string> bytes; // nothing: no file
        std::string sentenceStart;
    };
    const Case cases[] = {
        { "no file", "missing.zs", std::nullopt, "There is no replay " },
        { "a script of another kind", "other.zs", "roll\n", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const auto file = folder.path() / c.name;
        if (c.bytes)
            std::ofstream(file, std::ios::binary) << *c.bytes;
        std::ostringstream out;
        std::ostringstream error;
        EXPECT_EQ(analyseReplay(file, realFileSystem(), out, error), 1);
        EXPECT_EQ(out.str(), "");
        const std::string sentence = error.str();
        EXPECT_TRUE(sentence.starts_with(c.sentenceStart)) << sentence;
        EXPECT_EQ(std::count(sentence.begin(), sentence.end(), '\n'), 1) << sentence;
    }
}

} // namespace
} // namespace zorbel
