#pragma once

#include <string>
#include <string_view>

namespace zorbel {

class SaveFolder;

// What the New Game dialog shows of the difficulty, and the seconds per turn it sets.
struct Difficulty {
    std::string levelName; // `Label1`
    std::string timePerTurnText; // `timeshow`
    int secondsPerTurn = 0; // for the stopwatches, with the turn timer on
};

// The difficulty update: the higher of the two players' rank levels sets the difficulty, so the
// lower-ranked player plays at the higher one's. A player without a profile, or before a first
// timed match, counts as a Beginner, and so does the computer. A level that is none of the five
// leaves the difficulty as it was.
void updateDifficulty(const SaveFolder& saveFolder, std::string_view name1, std::string_view name2,
    bool onePlayer, Difficulty& difficulty);

} // namespace zorbel
