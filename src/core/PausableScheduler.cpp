#include "core/PausableScheduler.h"

namespace zorbel {

PausableScheduler::PausableScheduler(Scheduler& outer)
    : m_outer(outer)
{
}

PausableScheduler::~PausableScheduler()
{
    m_outer.cancel(*this);
}

void PausableScheduler::callAt(Millis when, Alarm& alarm)
{
    m_queue.add(when, alarm);
    bookNextCall();
}

void PausableScheduler::cancel(Alarm& alarm)
{
    m_queue.remove(alarm);
    bookNextCall();
}

void PausableScheduler::pause()
{
    if (m_paused)
        return;
    m_pausedAt = now();
    m_paused = true;
    m_outer.cancel(*this);
}

void PausableScheduler::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    m_timeAway = m_outer.now() - m_pausedAt;
    bookNextCall();
}

void PausableScheduler::ring()
{
    // A call may pause the clock; the calls due after it then wait for the resume.
    while (!m_paused) {
        Alarm* due = m_queue.takeDue(now());
        if (!due)
            break;
        due->ring();
    }
    bookNextCall();
}

void PausableScheduler::bookNextCall()
{
    const auto due = m_queue.nextDue();
    if (m_paused || !due)
        m_outer.cancel(*this);
    else
        m_outer.callAt(*due + m_timeAway, *this);
}

} // namespace zorbel
