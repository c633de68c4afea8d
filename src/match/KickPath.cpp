#include "match/KickPath.h"

#include "match/BallStep.h"
#include "match/MatchState.h"

namespace zorbel {

namespace {
// Flies a copy of the ball by the flight's stepping rules, showing `onSquare` each square it
// crosses, until it comes to rest or scores.
template <typename OnSquare> void fly(const KickAim& aim, OnSquare onSquare)
{
    MatchState flight;
    flight.ball = aim.ball;
    flight.firstLegSteps = aim.firstDie;
    flight.secondLegSteps = aim.secondDie;
    flight.secondDie = aim.secondDie;
    flight.firstDirection = aim.first;
    flight.secondDirection = aim.second;
    flight.reverseKick = aim.reverseKick;

    while (ballStep::take(flight).moved) {
        onSquare(flight.ball);
        if (scoringSquareAt(flight.ball) || ballStep::atRest(flight))
            break;
    }
}
} // namespace

std::vector<Square> kickPath(const KickAim& aim)
{
    std::vector<Square> path;
    fly(aim, [&path](Square square) { path.push_back(square); });
    return path;
}

Square kickEnd(const KickAim& aim)
{
    Square end = aim.ball;
    fly(aim, [&end](Square square) { end = square; });
    return end;
}

KickAim aimOf(const MatchState& s)
{
    return { s.ball, s.firstLegSteps, s.secondLegSteps, s.firstDirection, s.secondDirection,
        s.reverseKick };
}

bool practiceTurn(const MatchState& s)
{
    const bool humanInPossession
        = (s.player == 1 && !computerPlays(s, 1)) || (s.player == 2 && s.humanPlayers == 2);
    return s.turnTimer == 0 && humanInPossession;
}

} // namespace zorbel
