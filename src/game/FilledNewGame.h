#pragma once

#include "game/Game.h"

#include <string>

namespace zorbel {

// What New Game holds when a player has filled it in on its first opening: the players box, the
// names typed, the quarter's length, and the timer box clicked last, which leaves the difficulty to
// the timer.
struct NewGameEntries {
    int players = 2;
    std::string name1;
    std::string name2;
    int minutes = 1;
    bool timerOn = false;
};

struct FilledNewGame {
    SavedSetup choices;
    int secondsPerTurn = 0; // the difficulty the dialog shows for them
};

// New Game filled in as a player would, with the game's save folder behind it.
FilledNewGame fillNewGame(Game& game, const NewGameEntries& entries);

} // namespace zorbel
