#include "match/Match.h"

#include "match/Celebration.h"
#include "match/CentreBounce.h"
#include "match/ComputerPlayer.h"
#include "match/Flight.h"
#include "match/FreeKickPause.h"
#include "match/GameClock.h"
#include "match/IdleState.h"
#include "match/NewMatchReset.h"
#include "match/Turn.h"

#include <algorithm>

namespace zorbel {

Match::Match(Scheduler& scheduler, RandomSource& random, MatchView& view, MatchHost& host,
    ComputerPlayer& computer)
    : m_context(scheduler, random, view, host)
{
    MatchTimers& timers = m_context.timers;
    timers.clockTimer.onTick([this] { gameClock::tick(m_context); });
    timers.flightTimer.onTick([this] { flight::tick(m_context); });
    timers.celebrationTimer.onTick([this] { celebration::tick(m_context); });
    timers.computerTimer.onTick([this, &computer] { computer.tick(m_context); });
    timers.pauseTimer.onTick([this] { freeKickPause::tick(m_context); });
}

void Match::startUp()
{
    enterIdleState(m_context);
}

void Match::startNewMatch(const NewMatchChoices& choices)
{
    resetForNewMatch(m_context, choices);
}

void Match::click(Control control)
{
    switch (control) {
    case Control::roll:
        turn::roll(m_context);
        break;
    case Control::swap:
        turn::swap(m_context);
        break;
    case Control::kick:
        turn::kick(m_context);
        break;
    case Control::bounce:
        centreBounce::bounce(m_context);
        break;
    default:
        if (std::ranges::find(padArrows, control) != std::end(padArrows))
            turn::aim(m_context, control);
        break;
    }
    m_context.host.clicked(control);
}

} // namespace zorbel
