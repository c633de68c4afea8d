#include "match/KickPath.h"

#include "match/BallStep.h"
#include "match/MatchState.h"

namespace zorbel {

std::vector<Square> kickPath(const KickAim& aim)
{
    MatchState flight;
    flight.ball = aim.ball;
    flight.firstLegSteps = aim.firstDie;
    flight.secondLegSteps = aim.secondDie;
    flight.secondDie = aim.secondDie;
    flight.firstDirection = aim.first;
    flight.secondDirection = aim.second;
    flight.reverseKick = ReverseKick::pending;

    std::vector<Square> path;
    while (ballStep::take(flight).moved) {
        path.push_back(flight.ball);
        if (scoringSquareAt(flight.ball) || ballStep::atRest(flight))
            break;
    }
    return path;
}

KickAim aimOf(const MatchState& s)
{
    return { s.ball, s.firstLegSteps, s.secondLegSteps, s.firstDirection, s.secondDirection };
}

bool practiceTurn(const MatchState& s)
{
    const bool humanInPossession = s.player == 1 || (s.player == 2 && s.humanPlayers == 2);
    return s.turnTimer == 0 && humanInPossession;
}

} // namespace zorbel
