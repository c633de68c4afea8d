#include "match/QuarterEnd.h"

#include "match/BoardLayout.h"
#include "match/MatchContext.h"

#include <array>

namespace zorbel {

namespace {
using enum Control;
constexpr std::array<Control, 6> liveRow = { g1, b1, t1, g2, b2, t2 };

// A break between quarters: the row that keeps the quarter's scores, and the notice.
struct Break {
    std::array<Control, 6> frozenRow;
    Notice notice;
};
// The breaks after the first, second and third quarters.
constexpr std::array<Break, 3> breaks = { {
    { { g1a, b1a, t1a, g2a, b2a, t2a }, Notice::Form1st },
    { { g1b, b1b, t1b, g2b, b2b, t2b }, Notice::Form2nd },
    { { g1c, b1c, t1c, g2c, b2c, t2c }, Notice::Form3rd },
} };
constexpr int lastQuarter = 4;

const Break* breakBefore(int quarter)
{
    return quarter >= 2 && quarter <= lastQuarter ? &breaks[quarter - 2] : nullptr;
}

void stopPlay(MatchContext& match)
{
    MatchState& s = match.state;
    s.secondsGoneInQuarter = 0;
    match.hide(ball1);
    match.placeBall(board::centre);
    match.hide(arrow);
    s.quarter += 1;
    match.timers.clockTimer.stop();
    match.timers.flightTimer.stop();
    match.timers.computerTimer.stop();
    // A celebration or pause under way runs out on its own, but must not hand the ball to
    // anyone: the next quarter starts with the bounce, and a finished match stays finished.
    if (match.timers.celebrationTimer.running() || match.timers.pauseTimer.running())
        s.pauseOutlivedQuarter = true;
    // A kick cut short leaves its stopwatch held; the next quarter's first turn is timed again.
    if (s.turnTimer == 2)
        s.turnTimer = 1;
    match.disable(swap);
    match.disable(roll);
    match.disable(kick);
    match.enable(bounce);
    match.show(bounce);
    match.setPadArrowsEnabled(false);
    match.showPadArrows();
    for (Control picture : { ballt, ballb, balltl, balltr, ballbl, ballbr })
        match.hide(picture);
}

// The quarter's scores stay in its row of the scoreboard.
void freezeRow(MatchContext& match, const Break& quarterBreak, int quarter)
{
    for (std::size_t i = 0; i < liveRow.size(); ++i) {
        const Control frozen = quarterBreak.frozenRow[i];
        match.setCounter(frozen, match.counter(liveRow[i]));
        match.moveTo(frozen, { designOf(liveRow[i]).x, scoreRowTop(quarter) });
        match.show(frozen);
    }
    match.view.showNotice(quarterBreak.notice);
    match.view.stopSound();
}
} // namespace

void endQuarter(MatchContext& match)
{
    MatchState& s = match.state;
    stopPlay(match);
    if (s.quarter == lastQuarter + 1) {
        s.finalPoints1 = match.counter(t1);
        s.finalPoints2 = match.counter(t2);
        match.host.endOfGame();
        return;
    }
    const Break* quarterBreak = breakBefore(s.quarter);
    if (!quarterBreak)
        return;
    freezeRow(match, *quarterBreak, s.quarter - 1);
    // Goals and behinds start again each quarter; the points run on.
    for (Control label : { g1, b1, g2, b2 })
        match.setCounter(label, 0);
    for (Control label : liveRow)
        match.moveTo(label, { designOf(label).x, scoreRowTop(s.quarter) });
}

} // namespace zorbel
