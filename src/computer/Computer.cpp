#include "computer/Computer.h"

#include "computer/ComputerPlan.h"
#include "match/Dice.h"
#include "match/MatchContext.h"
#include "match/PadArrow.h"

namespace zorbel {

namespace {
using enum ComputerStep;

// One step of showing the plan a tick, from the highest state down.
void showNextStep(MatchContext& match)
{
    MatchState& s = match.state;
    Timer& turn = match.timers.computerTimer;
    switch (s.computerStep) {
    case kicking:
        s.computerStep = kicked;
        match.enable(Control::kick);
        match.timers.flightTimer.setInterval(1);
        match.timers.flightTimer.start();
        turn.stop();
        match.hide(Control::arrow);
        break;
    case showingSecondDirection:
        s.computerStep = kicking;
        turn.setInterval(1);
        match.hide(padArrowFor(2, s.secondDirection));
        break;
    case showingFirstDirection:
        s.computerStep = showingSecondDirection;
        turn.setInterval(500);
        match.hide(padArrowFor(1, s.firstDirection));
        break;
    case diceShown:
        s.computerStep = showingFirstDirection;
        turn.setInterval(1);
        // The computer's swap shows for half a second.
        if (match.counter(Control::die1) != s.firstLegSteps) {
            turn.setInterval(500);
            match.setCounter(Control::die1, s.firstLegSteps);
            match.setCounter(Control::die2, s.secondLegSteps);
        }
        break;
    case showingDice:
        s.computerStep = diceShown;
        turn.setInterval(1);
        break;
    case thinking:
        s.computerStep = showingDice;
        break;
    default:
        break;
    }
}
} // namespace

void Computer::playAs(ComputerStrength asPlayer2, std::optional<ComputerStrength> asPlayer1)
{
    m_asPlayer2 = asPlayer2;
    m_asPlayer1 = asPlayer1;
}

ComputerStrength Computer::strengthFor(int player) const
{
    return player == 1 ? m_asPlayer1.value_or(m_asPlayer2) : m_asPlayer2;
}

void Computer::tick(MatchContext& match)
{
    using enum ComputerStep;
    MatchState& s = match.state;
    Timer& turn = match.timers.computerTimer;
    if (s.computerStep == aboutToPlan) {
        turn.setInterval(1);
        // The computer's stopwatch starts full.
        if (s.turnTimer > 0)
            match.setCounter(s.player == 1 ? Control::w1 : Control::w2, s.secondsPerTurn);
    }
    match.timers.clockTimer.start();
    if (s.computerStep == planned || s.computerStep == fellBack) {
        turn.setInterval(computerPlan::thinkTime(match));
        s.computerStep = thinking;
    }
    if (s.diceToThrow == 1) {
        s.diceToThrow = 0;
        throwDice(match);
        match.disable(Control::roll);
        match.disable(Control::swap);
        match.disable(Control::kick);
    }
    if (s.computerStep == aboutToPlan)
        computerPlan::plan(match, strengthFor(s.player));
    showNextStep(match);
}

} // namespace zorbel
