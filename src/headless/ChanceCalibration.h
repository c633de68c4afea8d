#pragma once

#include "computer/ChanceToWin.h"
#include "headless/ComputerMatches.h"

#include <array>
#include <string>
#include <vector>

namespace zorbel {

// How well the chance to win foretold the matches between computers: the chance at every whole
// minute of each match, against how the match ended for player 1 (a draw counting half).
class ChanceCalibration final : public MatchWatcher {
public:
    explicit ChanceCalibration(const ComputerMatches& matches);

    void atWholeMinute(const MatchState& s) override;
    void matchOver(int margin) override;

    // Moments foretold at a chance from a tenth to the next (the last takes in 1), and the mean
    // chance foretold and the share of wins that followed.
    struct Group {
        int moments = 0;
        double foretold = 0;
        double won = 0;
    };
    // A group needs this many moments for its gap to count.
    static constexpr int fewestMoments = 200;

    std::array<Group, 10> groups() const;
    // The largest gap between the chance foretold and the share won, in percentage points, over
    // the groups that hold enough moments.
    double largestGap() const;
    // The mean squared difference between the chance foretold and the end (1, a half or 0).
    double brier() const;
    // The same for the chance from the score and the time alone.
    double brierFromScoreAndTime() const;

private:
    struct Foretold {
        double chance;
        double fromScoreAndTime;
        double outcome = 0;
    };
    MatchSides m_sides;
    std::vector<Foretold> m_moments;
    std::size_t m_matchStart = 0; // the first moment of the match under way
};

// The table, a line a group ("0.3-0.4  16234 moments  foretold 34.9 %  won 35.6 %"), then
// "calibration: largest gap G points, Brier B (score and time only: B0)".
std::string describeCalibration(const ChanceCalibration& calibration);

} // namespace zorbel
