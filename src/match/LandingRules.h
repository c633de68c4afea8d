#pragma once

#include "match/Board.h"

namespace zorbel {

class RandomSource;

// What a kick gives once it ends: who has the ball after it comes to rest, and what a score is
// worth to whom. The flight plays by these, and the strong computer weighs its kicks by them.

// The player in possession once a kick comes to rest on a playing square of the kind: the kicker
// after a mark on a light square; on a dark square whoever the umpire gives the free kick, by one
// draw; anywhere else the other player.
int holderAfterRest(RandomSource& random, SquareKind kind, int kicker);

// A goal or a behind: the player it counts for, its points, and how play restarts.
struct Score {
    int scorer; // 1 at the left end, 2 at the right, whoever kicked
    int points;
    bool goal;
    Square
        restart; // where the ball waits: the centre after a goal, the kick-in square after a behind
    int kicksIn; // the defender who kicks in after a behind; 0 after a goal, when the bounce
                 // decides
};
Score scoreAt(ScoringSquare square);

} // namespace zorbel
