#pragma once

#include "match/Board.h"
#include "match/MatchState.h"
#include "save/ComputerStrength.h"

#include <optional>

namespace zorbel {

// A moment of a match as the chance to win reads it, from player 1's side.
struct MatchMoment {
    int margin = 0; // player 1's points less player 2's
    int quarter = 1; // 1 to 4, 5 once the match is over
    int secondsGoneInQuarter = 0;
    int minutesPerQuarter = 4;
    Square ball = board::centre;
    int holder = 0; // 1 or 2 in possession, 0 while the ball waits for the bounce
    bool afterBounce = false; // the holder has won the bounce and not yet rolled

    int secondsLeftInQuarter() const;
    int secondsLeftInMatch() const;
};

// The moment the state stands at.
MatchMoment momentOf(const MatchState& s);

// Who plays each side, when it is a computer: the chance to win leans toward the stronger.
struct MatchSides {
    std::optional<ComputerStrength> player1;
    std::optional<ComputerStrength> player2;
};

// Player 1's chance to win when the margin stands `gain` above the margin now, a draw counting
// half: the margin then moves a minute at a time as it moved in matches between computers of the
// sides' strengths (or, where a person plays, whose play has not been measured, between two of
// the game's own computers).
double chanceFromMargin(const MatchMoment& moment, double gain, const MatchSides& sides);

// Player 1's chance to win from a moment, a draw counting half: from the margin now and what the
// position is worth to whoever holds the ball, over the time left.
double chanceToWin(const MatchMoment& moment, const MatchSides& sides = {});

// The same from the score and the time alone, as if the ball's square and holder were unknown:
// the measure the chance to win is held against.
double chanceFromScoreAndTime(const MatchMoment& moment, const MatchSides& sides = {});

// The margin player 1 can expect to gain over the rest of the match from the ball's square and
// holder: the worth of the position, while the quarter lasts.
double positionMargin(const MatchMoment& moment);

} // namespace zorbel
