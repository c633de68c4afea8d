#include "game/MatchAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorbel {

namespace {
constexpr int quarters = 4;
constexpr int goalPoints = 6;
constexpr std::size_t costliestShown = 5;

std::string directionWord(Direction direction)
{
    switch (direction) {
    case Direction::up:
        return "up";
    case Direction::down:
        return "down";
    case Direction::left:
        return "left";
    case Direction::right:
        return "right";
    case Direction::none:
        break;
    }
    return "none";
}

double minutesGone(const ReviewedKick& kick, int minutesPerQuarter)
{
    return (kick.quarter - 1) * minutesPerQuarter + minutesPerQuarter - kick.secondsLeft / 60.0;
}

int finalMargin(const Replay& replay)
{
    int margin = 0;
    for (const auto& [label, value] : replay.finalCounters) {
        if (label == Control::t1)
            margin += value;
        else if (label == Control::t2)
            margin -= value;
    }
    return margin;
}

// A kick that moved the margin by a goal's points scored that goal: nothing else between two
// kicks scores.
void markGoals(MatchAnalysis& analysis, int lastMargin)
{
    for (std::size_t i = 0; i < analysis.kicks.size(); ++i) {
        const int after
            = i + 1 < analysis.kicks.size() ? analysis.kicks[i + 1].moment.margin : lastMargin;
        const int scored = after - analysis.kicks[i].moment.margin;
        if (std::abs(scored) == goalPoints) {
            analysis.goals.push_back(
                { minutesGone(analysis.kicks[i], analysis.minutesPerQuarter), scored > 0 ? 1 : 2 });
        }
    }
}

std::vector<std::size_t> costliestOf(const std::vector<ReviewedKick>& kicks, int player)
{
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < kicks.size(); ++i) {
        if (kicks[i].player == player && kicks[i].givenAway() > 0)
            places.push_back(i);
    }
    std::ranges::stable_sort(places,
        [&](std::size_t a, std::size_t b) { return kicks[a].givenAway() > kicks[b].givenAway(); });
    places.resize(std::min(places.size(), costliestShown));
    return places;
}

std::string percent(double chance)
{
    return std::to_string(static_cast<int>(std::lround(chance * 100))) + " %";
}
} // namespace

MatchAnalysis analyseMatch(const Replay& replay)
{
    MatchAnalysis analysis;
    analysis.names = { replay.setup.name1, replay.setup.name2 };
    analysis.minutesPerQuarter = replay.setup.minutes;
    analysis.kicks = reviewKicks(replay);
    analysis.totals = kickTotals(analysis.kicks);
    analysis.chances.push_back({ 0, 0.5 });
    for (const ReviewedKick& kick : analysis.kicks) {
        const double chance = kick.player == 1 ? kick.chanceChosen : 1 - kick.chanceChosen;
        analysis.chances.push_back({ minutesGone(kick, analysis.minutesPerQuarter), chance });
    }
    const int margin = finalMargin(replay);
    const double matchMinutes = quarters * analysis.minutesPerQuarter;
    analysis.chances.push_back({ matchMinutes, margin > 0 ? 1.0 : margin == 0 ? 0.5 : 0.0 });
    markGoals(analysis, margin);
    for (int quarter = 1; quarter <= quarters; ++quarter)
        analysis.quarterEnds.push_back(quarter * analysis.minutesPerQuarter);
    analysis.costliest = { costliestOf(analysis.kicks, 1), costliestOf(analysis.kicks, 2) };
    return analysis;
}

std::string kickLegs(const WeighedKick& kick)
{
    return std::to_string(kick.dice.first) + ' ' + directionWord(kick.directions.first) + ' '
        + std::to_string(kick.dice.second) + ' ' + directionWord(kick.directions.second);
}

std::string kickClock(const ReviewedKick& kick)
{
    char clock[32];
    std::snprintf(clock, sizeof clock, "Q%d %d:%02d", kick.quarter, kick.secondsLeft / 60,
        kick.secondsLeft % 60);
    return clock;
}

std::string chanceSummary(const MatchAnalysis& analysis)
{
    std::size_t lowest = 0;
    std::size_t highest = 0;
    // The first and last points are the start and the end; the lowest and highest lie between.
    for (std::size_t i = 1; i + 1 < analysis.chances.size(); ++i) {
        if (analysis.chances[i].chance < analysis.chances[lowest].chance || lowest == 0)
            lowest = i;
        if (analysis.chances[i].chance > analysis.chances[highest].chance || highest == 0)
            highest = i;
    }
    std::string text = analysis.names[0] + "'s chance to win began at "
        + percent(analysis.chances.front().chance);
    if (lowest > 0) {
        text += ", was lowest at " + percent(analysis.chances[lowest].chance) + " ("
            + kickClock(analysis.kicks[lowest - 1]) + "), highest at "
            + percent(analysis.chances[highest].chance) + " ("
            + kickClock(analysis.kicks[highest - 1]) + ")";
    }
    const std::size_t goals = analysis.goals.size();
    return text + " and ended at " + percent(analysis.chances.back().chance) + ". "
        + std::to_string(goals) + (goals == 1 ? " goal." : " goals.");
}

} // namespace zorbel
