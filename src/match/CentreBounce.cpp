#include "match/CentreBounce.h"

#include "match/HandOver.h"
#include "match/MatchContext.h"

namespace zorbel::centreBounce {

namespace {
// Below ten Stats apiece both players draw from 1 to 10; a player with none draws against the
// other's total. Ties are drawn again.
int drawWinner(MatchContext& match)
{
    MatchState& s = match.state;
    do {
        s.bounceRange1 = match.counter(Control::statot1);
        s.bounceRange2 = match.counter(Control::statot2);
        if (s.bounceRange1 == 0)
            s.bounceRange1 = s.bounceRange2;
        if (s.bounceRange2 == 0)
            s.bounceRange2 = s.bounceRange1;
        if (s.bounceRange1 < 10 || s.bounceRange2 < 10) {
            s.bounceRange1 = 10;
            s.bounceRange2 = 10;
        }
        match.random.reseed();
        s.bounceDraw1 = match.random.uniform(1, s.bounceRange1);
        s.bounceDraw2 = match.random.uniform(1, s.bounceRange2);
    } while (s.bounceDraw1 == s.bounceDraw2);
    return s.bounceDraw1 > s.bounceDraw2 ? 1 : 2;
}
} // namespace

void bounce(MatchContext& match)
{
    MatchState& s = match.state;
    s.rollAfterBounce = 1;
    if (s.secondsGoneInQuarter == 0) {
        match.setCounter(Control::min, s.minutesPerQuarter);
        match.setCounter(Control::sec1, 0);
        match.setCounter(Control::sec2, 0);
        s.secondsPerQuarter = s.minutesPerQuarter * 60;
    }

    s.player = drawWinner(match);
    match.addToCounter(s.player == 1 ? Control::bc1 : Control::bc2, 1);
    match.addToCounter(s.player == 1 ? Control::statot1 : Control::statot2, 1);
    giveBallTo(match, s.player);

    match.disable(Control::swap);
    match.disable(Control::kick);
    match.showPadArrows();
    match.showBallAs(Control::ball1);
    match.hide(Control::bounce);
    match.disable(Control::bounce);
}

} // namespace zorbel::centreBounce
