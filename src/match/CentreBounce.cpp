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
        s.stat1 = match.counter(Control::statot1);
        s.stat2 = match.counter(Control::statot2);
        if (s.stat1 == 0)
            s.stat1 = s.stat2;
        if (s.stat2 == 0)
            s.stat2 = s.stat1;
        if (s.stat1 < 10 || s.stat2 < 10) {
            s.stat1 = 10;
            s.stat2 = 10;
        }
        match.random.reseed();
        s.draw1 = match.random.uniform(1, s.stat1);
        s.draw2 = match.random.uniform(1, s.stat2);
    } while (s.draw1 == s.draw2);
    return s.draw1 > s.draw2 ? 1 : 2;
}
} // namespace

void bounce(MatchContext& match)
{
    MatchState& s = match.state;
    s.start1 = 1;
    if (s.off == 0) {
        match.setCounter(Control::min, s.mina);
        match.setCounter(Control::sec1, 0);
        match.setCounter(Control::sec2, 0);
        s.off1 = s.mina * 60;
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
