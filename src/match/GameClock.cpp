#include "match/GameClock.h"

#include "match/MatchContext.h"
#include "match/QuarterEnd.h"
#include "match/TurnTimeUp.h"

namespace zorbel::gameClock {

namespace {
// Only the stopwatch of the player in possession runs, and only one a tick, even when a time-up
// has just handed the ball over. A stopwatch already at 0 or below counts on without a time-up.
void countStopwatch(MatchContext& match)
{
    const Control stopwatch = match.state.player == 1 ? Control::w1 : Control::w2;
    match.addToCounter(stopwatch, -1);
    if (match.counter(stopwatch) == 0)
        turnTimeUp(match);
}

void countDownDisplay(MatchContext& match)
{
    match.addToCounter(Control::sec1, -1);
    if (match.counter(Control::sec1) < 0) {
        match.setCounter(Control::sec1, 9);
        match.addToCounter(Control::sec2, -1);
    }
    if (match.counter(Control::sec2) < 0) {
        match.setCounter(Control::sec2, 5);
        match.addToCounter(Control::min, -1);
    }
}
} // namespace

void tick(MatchContext& match)
{
    MatchState& s = match.state;
    if (s.turnTimer == 1 && (s.player == 1 || s.player == 2))
        countStopwatch(match);
    // The second in which a stopwatch runs out still counts on the game clock.
    countDownDisplay(match);
    s.secondsGoneInQuarter += 1;
    if (s.secondsGoneInQuarter == s.secondsPerQuarter)
        endQuarter(match);
}

} // namespace zorbel::gameClock
