#include "computer/ChanceToWin.h"

#include "computer/MinuteSwings.h"
#include "computer/PositionValues.h"
#include "match/Control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zorbel {

namespace {
constexpr int lastQuarter = 4;
constexpr int longestMatchMinutes = 4 * lastQuarter;
// A lead this large is past catching in the minutes a match has left.
constexpr int widestMargin = 300;

constexpr std::array<MeasuredPairing, measuredPairings.size()> measuredSwings { {
#include "computer/MinuteSwings.inc"
} };

using StandingSwings = std::array<MinuteSwings, standingCount>;

// Player 1's chance to win, by whole minutes left and margin, when the margin moves each minute
// as it moved between the measured pair from where it stood.
class WinTable {
public:
    explicit WinTable(const StandingSwings& swings);
    double at(int minutesLeft, int margin) const;

private:
    std::vector<std::vector<double>> m_byMinutesLeft; // by minutes left, by margin from the widest
};

WinTable::WinTable(const StandingSwings& swings)
{
    std::array<double, standingCount> minutes {};
    for (std::size_t standing = 0; standing < standingCount; ++standing) {
        for (const long long count : swings[standing])
            minutes[standing] += static_cast<double>(count);
    }
    std::vector<double> end(2 * widestMargin + 1);
    for (int margin = -widestMargin; margin <= widestMargin; ++margin)
        end[margin + widestMargin] = margin > 0 ? 1.0 : margin == 0 ? 0.5 : 0.0;
    m_byMinutesLeft.push_back(std::move(end));
    for (int left = 1; left <= longestMatchMinutes; ++left) {
        std::vector<double> chances(2 * widestMargin + 1);
        for (int margin = -widestMargin; margin <= widestMargin; ++margin) {
            const auto standing = static_cast<std::size_t>(standingAt(margin));
            double chance = 0;
            for (int swing = -largestSwing; swing <= largestSwing; ++swing) {
                chance += static_cast<double>(swings[standing][swing + largestSwing])
                    * at(left - 1, margin + swing);
            }
            chances[margin + widestMargin] = chance / minutes[standing];
        }
        m_byMinutesLeft.push_back(std::move(chances));
    }
}

double WinTable::at(int minutesLeft, int margin) const
{
    if (margin > widestMargin || margin < -widestMargin)
        return margin > 0 ? 1.0 : 0.0;
    return m_byMinutesLeft[minutesLeft][margin + widestMargin];
}

// The swings as player 2 saw them: player 1's standing and every move the other way round.
StandingSwings reversed(StandingSwings swings)
{
    std::ranges::reverse(swings);
    for (MinuteSwings& moves : swings)
        std::ranges::reverse(moves);
    return swings;
}

// The table for the sides: a person's play has not been measured, so where one plays the margin
// moves as between two of the game's own computers.
const WinTable& tableFor(const MatchSides& sides)
{
    static const std::vector<WinTable> tables = [] {
        std::vector<WinTable> byPairing;
        for (const ComputerStrength player1 : computerStrengths) {
            for (const ComputerStrength player2 : computerStrengths) {
                for (const MeasuredPairing& measured : measuredSwings) {
                    if (measured.player1 == player1 && measured.player2 == player2)
                        byPairing.emplace_back(measured.swings);
                    else if (measured.player1 == player2 && measured.player2 == player1)
                        byPairing.emplace_back(reversed(measured.swings));
                }
            }
        }
        return byPairing;
    }();
    const auto index = [](ComputerStrength strength) {
        return static_cast<std::size_t>(
            std::ranges::find(computerStrengths, strength) - computerStrengths.begin());
    };
    const bool measured = sides.player1 && sides.player2;
    const ComputerStrength player1 = measured ? *sides.player1 : defaultComputerStrength;
    const ComputerStrength player2 = measured ? *sides.player2 : defaultComputerStrength;
    return tables[index(player1) * computerStrengths.size() + index(player2)];
}
} // namespace

int MatchMoment::secondsLeftInQuarter() const
{
    return quarter > lastQuarter ? 0 : minutesPerQuarter * 60 - secondsGoneInQuarter;
}

int MatchMoment::secondsLeftInMatch() const
{
    if (quarter > lastQuarter)
        return 0;
    return (lastQuarter - quarter) * minutesPerQuarter * 60 + secondsLeftInQuarter();
}

MatchMoment momentOf(const MatchState& s)
{
    MatchMoment moment;
    moment.margin
        = s.counters[static_cast<int>(Control::t1)] - s.counters[static_cast<int>(Control::t2)];
    moment.quarter = s.quarter;
    moment.secondsGoneInQuarter = s.secondsGoneInQuarter;
    moment.minutesPerQuarter = s.minutesPerQuarter;
    moment.ball = s.ball;
    // A ball off the playing squares has scored and waits for the bounce or the kick-in; before a
    // quarter's first bounce nobody holds it either.
    const bool waitsForBounce = s.secondsGoneInQuarter == 0 && s.rollAfterBounce == 0;
    const bool inPlay = playingSquareNumber(s.ball).has_value() && !waitsForBounce;
    moment.holder = inPlay && (s.player == 1 || s.player == 2) ? s.player : 0;
    moment.afterBounce = s.rollAfterBounce == 1;
    return moment;
}

// Between whole minutes and whole points the chance is read in a straight line between the four
// nearest.
double chanceFromMargin(const MatchMoment& moment, double gain, const MatchSides& sides)
{
    const int secondsLeft = moment.secondsLeftInMatch();
    const double margin = moment.margin + gain;
    if (secondsLeft == 0)
        return margin > 0 ? 1.0 : margin == 0 ? 0.5 : 0.0;
    const WinTable& table = tableFor(sides);
    const int minutesBelow = std::min(secondsLeft / 60, longestMatchMinutes - 1);
    const double minuteShare = std::min(1.0, (secondsLeft - minutesBelow * 60) / 60.0);
    const double marginBelow = std::floor(margin);
    const double pointShare = margin - marginBelow;
    const auto chanceAt = [&](int minutesLeft) {
        const int below = static_cast<int>(marginBelow);
        return table.at(minutesLeft, below) * (1 - pointShare)
            + table.at(minutesLeft, below + 1) * pointShare;
    };
    return chanceAt(minutesBelow) * (1 - minuteShare) + chanceAt(minutesBelow + 1) * minuteShare;
}

double positionMargin(const MatchMoment& moment)
{
    if (moment.holder == 0 || moment.secondsLeftInQuarter() == 0)
        return 0;
    const PositionValues& values = PositionValues::solved();
    const double worth = moment.afterBounce ? values.wonBounce(moment.holder)
                                            : values.held(moment.holder, moment.ball);
    return moment.holder == 1 ? worth : -worth;
}

double chanceToWin(const MatchMoment& moment, const MatchSides& sides)
{
    return chanceFromMargin(moment, positionMargin(moment), sides);
}

double chanceFromScoreAndTime(const MatchMoment& moment, const MatchSides& sides)
{
    return chanceFromMargin(moment, 0, sides);
}

} // namespace zorbel
