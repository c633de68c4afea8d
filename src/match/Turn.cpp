#include "match/Turn.h"

#include "match/Dice.h"
#include "match/MatchContext.h"
#include "match/PadArrow.h"

namespace zorbel::turn {

void roll(MatchContext& match)
{
    MatchState& s = match.state;
    if (s.turnTimer > 0)
        match.setCounter(s.player == 1 ? Control::w1 : Control::w2, s.secondsPerTurn);
    if (s.secondsGoneInQuarter == 0) {
        match.setCounter(Control::min, s.minutesPerQuarter);
        match.setCounter(Control::sec1, 0);
        match.setCounter(Control::sec2, 0);
    }
    match.timers.clockTimer.start();

    s.reverseKick = ReverseKick::pending;
    s.landing = Landing::none;
    s.celebrationStep = 1;
    s.firstPadClicks = 0;
    s.secondPadClicks = 0;
    s.firstDirection = Direction::none;
    s.secondDirection = Direction::none;
    s.flightBeat = 1;
    match.enable(Control::swap);
    match.setPadArrowsEnabled(true);

    throwDice(match);

    match.disable(Control::roll);
    match.enable(Control::kick);
}

void aim(MatchContext& match, Control arrow)
{
    MatchState& s = match.state;
    const PadArrow chosen = padArrowOf(arrow);
    int& clicks = chosen.pad == 1 ? s.firstPadClicks : s.secondPadClicks;
    clicks += 1;
    if (clicks != 1)
        return;
    match.hide(arrow);
    (chosen.pad == 1 ? s.firstDirection : s.secondDirection) = chosen.direction;
}

void swap(MatchContext& match)
{
    swapDice(match);
}

void kick(MatchContext& match)
{
    MatchState& s = match.state;
    if (s.firstPadClicks < 1 || s.secondPadClicks < 1)
        return;
    s.firstPadClicks = 0;
    s.secondPadClicks = 0;
    match.setPadArrowsEnabled(false);
    match.disable(Control::kick);
    match.disable(Control::swap);
    match.hide(Control::arrow);
    match.timers.flightTimer.setInterval(1);
    match.timers.flightTimer.start();
}

} // namespace zorbel::turn
