#include "match/FreeKickPause.h"

#include "match/MatchContext.h"

namespace zorbel::freeKickPause {

namespace {
// The timer's interval tells which phase of the pause has just ended.
constexpr Millis justLanded = 1;
constexpr Millis noticeShown = 1500;
constexpr Millis computerWaited = 500;

bool computerToPlay(const MatchState& s)
{
    return computerPlays(s, s.player);
}

void finish(MatchContext& match)
{
    match.timers.pauseTimer.setInterval(justLanded);
    match.timers.pauseTimer.stop();
}

void resumeAndFinish(MatchContext& match)
{
    const MatchState& s = match.state;
    if (computerToPlay(s)) {
        match.timers.computerTimer.start();
    } else if (s.player == 1) {
        match.enable(Control::roll);
    } else if (s.humanPlayers == 2) {
        match.enable(Control::roll);
        match.timers.computerTimer.stop();
    }
    finish(match);
}
} // namespace

void tick(MatchContext& match)
{
    Timer& pause = match.timers.pauseTimer;
    if (match.state.pauseOutlivedQuarter) {
        // The quarter ended meanwhile: the notice closes on time, and the bounce starts the next.
        if (pause.interval() == justLanded) {
            pause.setInterval(noticeShown);
        } else {
            match.view.closeNotice(Notice::Form3);
            match.view.closeNotice(Notice::Form4);
            match.state.pauseOutlivedQuarter = false;
            finish(match);
        }
        return;
    }

    match.disable(Control::roll);
    match.timers.clockTimer.stop();
    match.timers.computerTimer.stop();

    switch (pause.interval()) {
    case justLanded:
        pause.setInterval(noticeShown);
        break;
    case noticeShown:
        match.view.closeNotice(Notice::Form3);
        match.view.closeNotice(Notice::Form4);
        if (computerToPlay(match.state))
            pause.setInterval(computerWaited);
        else
            resumeAndFinish(match);
        break;
    case computerWaited:
        resumeAndFinish(match);
        break;
    default:
        break;
    }
}

} // namespace zorbel::freeKickPause
