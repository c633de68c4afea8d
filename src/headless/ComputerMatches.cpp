#include "headless/ComputerMatches.h"

#include "computer/Computer.h"
#include "computer/PositionValues.h"
#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "headless/RecordingView.h"
#include "match/Match.h"
#include "match/MatchHost.h"
#include "match/NewMatchReset.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace zorbel {

namespace {
constexpr int minutesPerQuarter = 4;
constexpr int beginnersSecondsPerTurn = 10;
constexpr Millis lookEvery = 250;
// Four quarters of four minutes take about half an hour of virtual time with their waits; a match
// still running after a day has stopped somewhere.
constexpr Millis longestMatch = 24 * 60 * 60 * 1000;

using DecisionClock = std::chrono::steady_clock;

// The game around a match between computers: each side goes by its strength's name, and the
// match's last tick only marks it over.
class ComputersHost final : public MatchHost {
public:
    explicit ComputersHost(const ComputerMatches& matches)
        : m_matches(matches)
    {
    }
    std::string playerName(int player) override
    {
        return std::string(strengthName(player == 1 ? m_matches.player1 : m_matches.player2));
    }
    void endOfGame() override { m_over = true; }
    bool over() const { return m_over; }

private:
    const ComputerMatches& m_matches;
    bool m_over = false;
};

// The computer as the match runs it, timed when it throws and plans for player 1.
class TimedComputer final : public ComputerPlayer {
public:
    // At the strengths the matches are played at.
    TimedComputer(const ComputerMatches& matches, ComputerMatchesTally& tally)
        : m_tally(tally)
    {
        m_computer.playAs(matches.player2, matches.player1);
    }
    void tick(MatchContext& match) override
    {
        const MatchState& s = match.state;
        const bool deciding = s.computerStep == ComputerStep::aboutToPlan && s.player == 1;
        const auto start = DecisionClock::now();
        m_computer.tick(match);
        if (deciding) {
            m_tally.decisions += 1;
            m_tally.decisionSeconds
                += std::chrono::duration<double>(DecisionClock::now() - start).count();
        }
    }

private:
    Computer m_computer;
    ComputerMatchesTally& m_tally;
};

struct MatchResult {
    int points1;
    int points2;
};

// The whole minutes of the game clock gone in the match, 0 before its first bounce.
int wholeMinutesGone(const MatchState& s)
{
    return ((s.quarter - 1) * s.minutesPerQuarter * 60 + s.secondsGoneInQuarter) / 60;
}

MatchResult playOne(const ComputerMatches& matches, std::uint64_t seed, ComputerMatchesTally& tally,
    MatchWatcher* watcher)
{
    VirtualScheduler scheduler;
    SeededRandom random(seed, SeededRandom::Reseeding::Never);
    RecordingView view;
    ComputersHost host(matches);
    TimedComputer computer(matches, tally);
    Match match(scheduler, random, view, host, computer);

    match.startUp();
    match.startNewMatch({ .players = 0,
        .name1 = host.playerName(1),
        .name2 = host.playerName(2),
        .minutes = minutesPerQuarter,
        .timerOn = true,
        .secondsPerTurn = beginnersSecondsPerTurn });
    int minutesWatched = -1;
    while (!host.over()) {
        if (watcher && wholeMinutesGone(match.state()) > minutesWatched) {
            minutesWatched = wholeMinutesGone(match.state());
            watcher->atWholeMinute(match.state());
        }
        const RecordingView::ControlState& bounce = view.control(Control::bounce);
        if (bounce.enabled && bounce.visible)
            match.click(Control::bounce);
        else
            scheduler.advance(lookEvery);
        if (scheduler.now() > longestMatch)
            throw std::logic_error("a match between computers stopped before its end");
    }
    const MatchResult result { match.state().finalPoints1, match.state().finalPoints2 };
    if (watcher)
        watcher->matchOver(result.points1 - result.points2);
    return result;
}

std::string formatted(const char* format, auto... values)
{
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
} // namespace

ComputerMatchesTally playComputerMatches(const ComputerMatches& matches, MatchWatcher* watcher)
{
    // The strong computer's worths are solved once, before any decision is timed.
    if (matches.player1 == ComputerStrength::strong || matches.player2 == ComputerStrength::strong)
        PositionValues::solved();
    ComputerMatchesTally tally;
    std::mt19937_64 seeds(matches.seed);
    for (int i = 0; i < matches.matches; ++i) {
        const MatchResult result = playOne(matches, seeds(), tally, watcher);
        const int margin = result.points1 - result.points2;
        tally.margin += margin;
        if (margin > 0)
            tally.won += 1;
        else if (margin == 0)
            tally.drawn += 1;
        else
            tally.lost += 1;
    }
    return tally;
}

std::string describeComputerMatches(
    const ComputerMatches& matches, const ComputerMatchesTally& tally)
{
    const double count = matches.matches;
    const double share = (tally.won + tally.drawn / 2.0) / count;
    // The spread of one match's score (1, a half or 0) about the share.
    const double squares = (tally.won + tally.drawn / 4.0) / count;
    const double interval = 1.96 * std::sqrt(std::max(0.0, squares - share * share) / count);
    const double micros = tally.decisions > 0
        ? tally.decisionSeconds * 1e6 / static_cast<double>(tally.decisions)
        : 0;
    return std::string(strengthName(matches.player1)) + " against "
        + std::string(strengthName(matches.player2)) + ": " + std::to_string(tally.won) + " won, "
        + std::to_string(tally.drawn) + " drawn, " + std::to_string(tally.lost) + " lost of "
        + std::to_string(matches.matches)
        + formatted(" (%.1f %% ± %.1f %%)", share * 100, interval * 100)
        + formatted(", mean margin %+.1f points", static_cast<double>(tally.margin) / count)
        + formatted(micros < 10 ? ", %.1f µs a decision" : ", %.0f µs a decision", micros);
}

} // namespace zorbel
