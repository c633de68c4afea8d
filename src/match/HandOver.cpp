#include "match/HandOver.h"

#include "match/MatchContext.h"

namespace zorbel {

namespace {
void pointArrow(MatchContext& match, int player)
{
    match.pointArrowAt(player);
    match.show(Control::arrow);
}

// The computer's turn runs by itself from a second after the hand-over.
void startComputerTurn(MatchContext& match)
{
    match.timers.computerTimer.setInterval(1000);
    match.timers.computerTimer.start();
    match.disable(Control::roll);
}

void giveBallToPlayer1(MatchContext& match)
{
    pointArrow(match, 1);
    if (computerPlays(match.state, 1)) {
        resetComputerTurn(match);
        startComputerTurn(match);
        match.disable(Control::kick);
        match.disable(Control::swap);
    } else {
        match.enable(Control::roll);
    }
}

void giveBallToPlayer2(MatchContext& match)
{
    resetComputerTurn(match);
    if (match.state.humanPlayers == 2) {
        match.enable(Control::roll);
        match.timers.computerTimer.stop();
    } else if (computerPlays(match.state, 2)) {
        startComputerTurn(match);
    }
    match.disable(Control::kick);
    match.disable(Control::swap);
    pointArrow(match, 2);
}
} // namespace

void resetComputerTurn(MatchContext& match)
{
    MatchState& s = match.state;
    s.thinkTimeMs = 0;
    s.candidate = 1;
    s.target = 1;
    s.computerStep = ComputerStep::aboutToPlan;
    s.diceToThrow = 1;
    s.candidateLanding = s.ball;
}

void giveBallTo(MatchContext& match, int player)
{
    if (player == 1)
        giveBallToPlayer1(match);
    else
        giveBallToPlayer2(match);
}

} // namespace zorbel
