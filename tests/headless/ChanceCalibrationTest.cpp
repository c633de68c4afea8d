// Guards the calibration of the chance to win: every whole minute of every match foretold and
// counted, watching a match changes nothing of it, and the gap and the Brier score as defined.

#include "headless/ChanceCalibration.h"

#include "match/Control.h"

#include <gtest/gtest.h>

#include <regex>

namespace zorbel {
namespace {

using enum ComputerStrength;

TEST(ChanceCalibration, EveryWholeMinuteOfEveryMatchIsForetoldAndWatchingChangesNothing)
{
    const ComputerMatches matches { strong, classic, 6, 11 };
    ChanceCalibration calibration(matches);
    const ComputerMatchesTally watched = playComputerMatches(matches, &calibration);
    const ComputerMatchesTally unwatched = playComputerMatches(matches);
    EXPECT_EQ(watched.margin, unwatched.margin);
    EXPECT_EQ(watched.decisions, unwatched.decisions);
    int moments = 0;
    double won = 0;
    for (const ChanceCalibration::Group& group : calibration.groups()) {
        moments += group.moments;
        won += group.won * group.moments;
    }
    // Four quarters of four minutes: the start and fifteen whole minutes.
    EXPECT_EQ(moments, 6 * 16);
    EXPECT_NEAR(won, 16 * (watched.won + watched.drawn / 2.0), 1e-9);
    EXPECT_LT(calibration.brier(), 0.25);
}

// A match over, won by player 1 by `margin`: its chance is certain.
MatchState endedWith(int margin)
{
    MatchState s;
    s.quarter = 5;
    s.minutesPerQuarter = 4;
    s.counters[static_cast<int>(Control::t1)] = std::max(margin, 0);
    s.counters[static_cast<int>(Control::t2)] = std::max(-margin, 0);
    return s;
}

TEST(ChanceCalibration, TheGapCountsOnlyGroupsOfEnoughMomentsAndBrierIsTheMeanSquaredMiss)
{
    struct Case {
        const char* name;
        int moments;
        int finalMargin; // foretold from a win by a point
        double gap;
        double brier;
    };
    const Case cases[] = {
        { "foretold a win, won", 200, 4, 0, 0 },
        { "foretold a win, drawn", 200, 0, 50, 0.25 },
        { "foretold a win, lost", 250, -2, 100, 1 },
        { "too few moments to count", ChanceCalibration::fewestMoments - 1, -2, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChanceCalibration calibration({ classic, classic, 1, 1 });
        for (int i = 0; i < c.moments; ++i)
            calibration.atWholeMinute(endedWith(1));
        calibration.matchOver(c.finalMargin);
        EXPECT_DOUBLE_EQ(calibration.largestGap(), c.gap);
        EXPECT_DOUBLE_EQ(calibration.brier(), c.brier);
        EXPECT_DOUBLE_EQ(calibration.brierFromScoreAndTime(), c.brier);
        EXPECT_EQ(calibration.groups()[9].moments, c.moments);
    }
}

TEST(ChanceCalibration, TheTableHoldsALineAGroupAndTheFigures)
{
    ChanceCalibration calibration({ classic, classic, 1, 1 });
    for (int i = 0; i < 300; ++i)
        calibration.atWholeMinute(endedWith(i % 3 == 0 ? 0 : -5));
    calibration.matchOver(0);
    const std::string text = describeCalibration(calibration);
    EXPECT_NE(
        text.find("0.0-0.1      200 moments  foretold   0.0 %  won  50.0 %\n"), std::string::npos);
    EXPECT_NE(
        text.find("0.5-0.6      100 moments  foretold  50.0 %  won  50.0 %\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with(
        "calibration: largest gap 50.0 points, Brier 0.1667 (score and time only: 0.1667)\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
}

} // namespace
} // namespace zorbel
