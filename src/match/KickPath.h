#pragma once

#include "match/Board.h"
#include "match/MatchState.h"

#include <vector>

namespace zorbel {

// A kick as it stands between the roll and the kick: the ball, the dice in their order and the
// directions chosen on the two pads (none for a pad not yet chosen), and whether the reverse-kick
// test is still to come. A roll leaves the test pending. The computer throws its dice without a
// roll, so the test stays as the last kick settled it (unless a roll has lost the ball on time
// since), and a reversing kick of the computer then turns back wherever its first leg ends.
struct KickAim {
    Square ball;
    int firstDie = 0;
    int secondDie = 0;
    Direction first = Direction::none;
    Direction second = Direction::none;
    ReverseKick reverseKick = ReverseKick::pending;
};

// The squares the ball will cross, in order, by the flight's own stepping rules; the last is where
// it comes to rest before any umpire's decision, or the goal or behind square that ends the kick.
// Empty while a pad has no direction.
std::vector<Square> kickPath(const KickAim& aim);

// The last square of the kick's path: where it comes to rest, or the goal or behind square that
// ends it; the ball's own square while a pad has no direction.
Square kickEnd(const KickAim& aim);

// The kick as the state holds it: the ball, the steps and the directions of both legs, the
// reverse-kick test. Meaningful from the roll, or the computer's throw, until the kick.
KickAim aimOf(const MatchState& s);

// A turn the aid may help with: the turn timer off, so nothing of the match is recorded and no
// rank or record can be earned with it, and a human in possession rather than the computer.
bool practiceTurn(const MatchState& s);

} // namespace zorbel
