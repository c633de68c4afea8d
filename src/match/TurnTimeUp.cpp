#include "match/TurnTimeUp.h"

#include "match/HandOver.h"
#include "match/MatchContext.h"

namespace zorbel {

void turnTimeUp(MatchContext& match)
{
    MatchState& s = match.state;
    s.player = otherPlayer(s.player);
    match.timers.clockTimer.stop();
    // The computer loses the ball at once, not a millisecond later when the pause first ticks:
    // a showing step due in between would otherwise still kick.
    match.timers.computerTimer.stop();
    if (s.player == 2 || computerPlays(s, s.player))
        resetComputerTurn(match);

    match.showPadArrows();
    // The pads go dark too, so the loser cannot steer the next kick; the next roll, or the
    // computer's own choice, sets the directions again.
    match.setPadArrowsEnabled(false);
    match.disable(Control::roll);
    match.disable(Control::kick);
    match.disable(Control::swap);
    match.pointArrowAt(s.player);
    match.openUmpireNotice(s.player == 2 ? Notice::Form4 : Notice::Form3);
    match.timers.pauseTimer.setInterval(1);
    match.timers.pauseTimer.start();
}

} // namespace zorbel
