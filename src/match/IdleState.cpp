#include "match/IdleState.h"

#include "match/BoardLayout.h"
#include "match/MatchContext.h"

namespace zorbel {

void enterIdleState(MatchContext& match)
{
    MatchState& s = match.state;
    s.reverseKick = ReverseKick::settled;
    s.landing = Landing::none;
    s.celebrationStep = 1;
    s.firstPadClicks = 0;
    s.secondPadClicks = 0;
    s.secondsGoneInQuarter = 0;
    s.minutesPerQuarter = 0;
    match.setCounter(Control::min, 0);
    s.secondsPerTurn = 0;
    s.turnTimer = 0;
    s.candidate = 1;
    s.target = 1;
    s.computerStep = ComputerStep::aboutToPlan;
    s.firstDirection = Direction::none;
    s.secondDirection = Direction::none;
    s.quarter = 1;

    match.moveTo(Control::bounce, designedPlace(Control::bounce));
    match.show(Control::bounce);
    match.disable(Control::bounce);
    match.hide(Control::arrow);
    match.hide(Control::ball1);
    match.disable(Control::roll);
    match.disable(Control::swap);
    match.disable(Control::kick);
    match.setPadArrowsEnabled(false);
    match.timers.clockTimer.stop();
    match.timers.flightTimer.stop();
    match.timers.celebrationTimer.stop();
    match.timers.computerTimer.stop();
    match.setCounter(Control::statot1, 0);
    match.setCounter(Control::statot2, 0);
}

} // namespace zorbel
