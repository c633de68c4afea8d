#include "headless/ChanceCalibration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorbel {

namespace {
std::size_t groupOf(double chance)
{
    return std::min<std::size_t>(9, static_cast<std::size_t>(chance * 10));
}

double meanSquare(const auto& moments, auto chanceOf)
{
    double sum = 0;
    for (const auto& moment : moments) {
        const double miss = chanceOf(moment) - moment.outcome;
        sum += miss * miss;
    }
    return moments.empty() ? 0 : sum / static_cast<double>(moments.size());
}
} // namespace

ChanceCalibration::ChanceCalibration(const ComputerMatches& matches)
    : m_sides { matches.player1, matches.player2 }
{
}

void ChanceCalibration::atWholeMinute(const MatchState& s)
{
    const MatchMoment moment = momentOf(s);
    m_moments.push_back({ chanceToWin(moment, m_sides), chanceFromScoreAndTime(moment, m_sides) });
}

void ChanceCalibration::matchOver(int margin)
{
    const double outcome = margin > 0 ? 1.0 : margin == 0 ? 0.5 : 0.0;
    for (std::size_t i = m_matchStart; i < m_moments.size(); ++i)
        m_moments[i].outcome = outcome;
    m_matchStart = m_moments.size();
}

std::array<ChanceCalibration::Group, 10> ChanceCalibration::groups() const
{
    std::array<Group, 10> groups;
    for (const Foretold& moment : m_moments) {
        Group& group = groups[groupOf(moment.chance)];
        group.moments += 1;
        group.foretold += moment.chance;
        group.won += moment.outcome;
    }
    for (Group& group : groups) {
        if (group.moments > 0) {
            group.foretold /= group.moments;
            group.won /= group.moments;
        }
    }
    return groups;
}

double ChanceCalibration::largestGap() const
{
    double gap = 0;
    for (const Group& group : groups()) {
        if (group.moments >= fewestMoments)
            gap = std::max(gap, std::abs(group.foretold - group.won) * 100);
    }
    return gap;
}

double ChanceCalibration::brier() const
{
    return meanSquare(m_moments, [](const Foretold& moment) { return moment.chance; });
}

double ChanceCalibration::brierFromScoreAndTime() const
{
    return meanSquare(m_moments, [](const Foretold& moment) { return moment.fromScoreAndTime; });
}

std::string describeCalibration(const ChanceCalibration& calibration)
{
    std::string text;
    char line[128];
    const auto groups = calibration.groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::snprintf(line, sizeof line,
            "%.1f-%.1f  %7d moments  foretold %5.1f %%  won %5.1f %%\n",
            static_cast<double>(i) / 10, static_cast<double>(i + 1) / 10, groups[i].moments,
            groups[i].foretold * 100, groups[i].won * 100);
        text += line;
    }
    std::snprintf(line, sizeof line,
        "calibration: largest gap %.1f points, Brier %.4f (score and time only: %.4f)\n",
        calibration.largestGap(), calibration.brier(), calibration.brierFromScoreAndTime());
    return text + line;
}

} // namespace zorbel
