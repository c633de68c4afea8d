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
    // A new match starts afresh: nothing the last one left in the working fields, nor a timer's
    // interval it set, carries over. (The computer kicks without a roll, so it would otherwise fly
    // its first ball at the beat the last match left, and a match could not be replayed alone.)
    // The counters are set below, with the board.
    MatchState fresh;
    fresh.counters = s.counters;
    s = fresh;
    match.timers.stopAtFirstIntervals();
    s.humanPlayers = choices.players;
    s.betweenComputers = choices.players == 0;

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

    match.placeBall(board::centre);
    match.hide(ball1);
    match.hide(arrow);
    match.disable(swap);
    match.disable(roll);
    match.disable(kick);
    match.disable(bounce);
    match.setPadArrowsEnabled(false);
    match.view.closeNotice(Notice::Form3);
    match.view.closeNotice(Notice::Form4);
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
