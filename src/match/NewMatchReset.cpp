#include "match/NewMatchReset.h"

#include "match/BoardLayout.h"
#include "match/MatchContext.h"

namespace zorbel {

namespace {
using enum Control;
constexpr Control liveScores[] = { g1, b1, t1, g2, b2, t2 };
constexpr Control frozenScores[]
    = { g1a, b1a, t1a, g2a, b2a, t2a, g1b, b1b, t1b, g2b, b2b, t2b, g1c, b1c, t1c, g2c, b2c, t2c };
constexpr Control zeroedCounters[]
    = { m1, m2, bc1, bc2, fk1, fk2, statot1, statot2, w1, w2, die1, die2 };
} // namespace

void resetForNewMatch(MatchContext& match, const NewMatchChoices& choices)
{
    MatchState& s = match.state;
    s.humanPlayers = choices.players;
    s.computerStrength = choices.computer;
    s.computerAsPlayer1.reset();
    if (choices.players == 0)
        s.computerAsPlayer1 = choices.computerAsPlayer1;

    match.view.setText(p1, choices.name1);
    match.view.setText(p2, choices.name2);
    s.minutesPerQuarter = choices.minutes;
    match.setCounter(min, choices.minutes);
    match.setCounter(sec1, 0);
    match.setCounter(sec2, 0);

    for (Control label : liveScores) {
        match.setCounter(label, 0);
        match.moveTo(label, { designOf(label).x, designOf(label).y });
    }
    for (Control label : frozenScores) {
        match.setCounter(label, 0);
        match.moveTo(label, { 0, 0 });
        match.hide(label);
    }
    for (Control label : zeroedCounters)
        match.setCounter(label, 0);
    s.secondsGoneInQuarter = 0;
    s.quarter = 1;

    match.placeBall(board::centre);
    match.hide(ball1);
    match.hide(arrow);
    match.disable(swap);
    match.disable(roll);
    match.disable(kick);
    match.disable(bounce);
    match.setPadArrowsEnabled(false);
    match.timers.clockTimer.stop();
    match.timers.flightTimer.stop();
    match.timers.celebrationTimer.stop();
    match.timers.computerTimer.stop();
    // A free-kick pause still under way belongs to the old match: it must hand the new match's
    // ball to nobody.
    match.timers.pauseTimer.setInterval(1);
    match.timers.pauseTimer.stop();
    match.view.closeNotice(Notice::Form3);
    match.view.closeNotice(Notice::Form4);
    s.pauseOutlivedQuarter = false;
    match.moveTo(bounce, designedPlace(bounce));
    match.show(bounce);
    match.enable(bounce);

    if (choices.timerOn) {
        s.secondsPerTurn = choices.secondsPerTurn;
        s.turnTimer = 1;
    } else {
        s.secondsPerTurn = 0;
        s.turnTimer = 0;
    }
}

} // namespace zorbel
