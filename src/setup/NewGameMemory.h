#pragma once

#include <QString>

namespace zorbel {

// What the New Game dialog remembers from one opening to the next during a run.
struct NewGameMemory {
    int play3 = 0; // the player count last chosen, 0 until a player box is first clicked
    QString name1a; // the remembered names, put back into the name boxes at each activation
    QString name2a;
};

} // namespace zorbel
