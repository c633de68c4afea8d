#pragma once

#include <string>

namespace zorbel {

struct MatchContext;

// What the New Game dialog holds when its Start has passed the checks.
struct NewMatchChoices {
    int players = 1; // 1: against the computer, 2: two humans, 0: the computer against itself
    std::string name1;
    std::string name2;
    int minutes = 1; // per quarter, 1 to 4
    bool timerOn = false;
    int secondsPerTurn = 10; // from the difficulty, used with the timer on
};

// Clears the board for a new match, ready for the first centre bounce, and sets the players and
// the turn timer. The match starts afresh: its working state and its timers as a game just
// started up has them, whatever the last match left.
void resetForNewMatch(MatchContext& match, const NewMatchChoices& choices);

} // namespace zorbel
