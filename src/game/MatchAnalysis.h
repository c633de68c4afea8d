#pragma once

#include "game/KickReview.h"
#include "game/ReplayText.h"

#include <array>
#include <string>
#include <vector>

namespace zorbel {

// Player 1's chance to win at a time of the match, in minutes of the game clock gone.
struct ChancePoint {
    double minutesGone = 0;
    double chance = 0.5;
};

// A goal, when it was kicked and by whom.
struct GoalMark {
    double minutesGone = 0;
    int scorer = 1;
};

// A kept match weighed kick by kick, for the window that shows it: how player 1's chance to win
// went, where the goals and the quarter ends fell, each player's totals and costliest kicks.
struct MatchAnalysis {
    std::array<std::string, 2> names;
    int minutesPerQuarter = 1;
    std::vector<ReviewedKick> kicks;
    std::array<KickTotals, 2> totals;
    std::vector<ChancePoint> chances; // at the start, after each kick, at the end
    std::vector<GoalMark> goals;
    std::vector<double> quarterEnds; // in minutes gone, the last the end of the match
    // Each player's kicks that gave the most points away, at most five, the costliest first, as
    // places in `kicks`.
    std::array<std::vector<std::size_t>, 2> costliest;
};

MatchAnalysis analyseMatch(const Replay& replay);

// "5 right 3 up": each leg's steps and way, in the order kicked.
std::string kickLegs(const WeighedKick& kick);

// "Q2 0:45": the quarter and the time left in it on the game clock.
std::string kickClock(const ReviewedKick& kick);

// The chart in words: "Ann's chance to win began at 50 %, fell to 21 % at Q2 0:40, rose to 88 %
// at Q4 0:10 and ended at 100 %. 3 goals."
std::string chanceSummary(const MatchAnalysis& analysis);

} // namespace zorbel
