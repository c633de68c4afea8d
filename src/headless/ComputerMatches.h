#pragma once

#include "match/MatchState.h"
#include "save/ComputerStrength.h"

#include <cstdint>
#include <string>

namespace zorbel {

// Whole matches between two computers, in virtual time, to measure one strength against another:
// four-minute quarters, the turn timer on at a Beginner's ten seconds, the bounces started at once.
struct ComputerMatches {
    ComputerStrength player1 = defaultComputerStrength;
    ComputerStrength player2 = defaultComputerStrength;
    int matches = 1000;
    std::uint64_t seed = 1; // the same seed plays the same matches
};

// How the matches went for player 1.
struct ComputerMatchesTally {
    int won = 0;
    int drawn = 0;
    int lost = 0;
    long long margin = 0; // player 1's points less player 2's, over all matches
    long long decisions = 0; // player 1's
    double decisionSeconds = 0; // on the wall clock, for those decisions
};

// Looks on as the matches are played: at each match's start and at every whole minute of its game
// clock, then once at its end.
class MatchWatcher {
public:
    virtual ~MatchWatcher() = default;
    virtual void atWholeMinute(const MatchState& s) = 0;
    virtual void matchOver(int margin) = 0; // player 1's points less player 2's
};

ComputerMatchesTally playComputerMatches(
    const ComputerMatches& matches, MatchWatcher* watcher = nullptr);

// One line: "Strong against Classic: 1480 won, 20 drawn, 500 lost of 2000 (74.5 % ± 1.9 %), mean
// margin +9.3 points, 180 µs a decision". The share counts a draw as half a win, with its 95 %
// interval; the time is player 1's decision (its throw and plan), the only figure that is not the
// same on every run.
std::string describeComputerMatches(
    const ComputerMatches& matches, const ComputerMatchesTally& tally);

} // namespace zorbel
