#include "ui/platform/QtScheduler.h"

#include <algorithm>

namespace zorbel {

QtScheduler::QtScheduler()
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &QtScheduler::runDue);
}

void QtScheduler::callAt(Millis when, Alarm& alarm)
{
    m_queue.add(when, alarm);
    setTimerForNextCall();
}

void QtScheduler::cancel(Alarm& alarm)
{
    m_queue.remove(alarm);
    setTimerForNextCall();
}

void QtScheduler::runDue()
{
    while (Alarm* alarm = m_queue.takeDue(now()))
        alarm->ring();
    setTimerForNextCall();
}

void QtScheduler::setTimerForNextCall()
{
    const auto due = m_queue.nextDue();
    if (!due) {
        m_timer.stop();
        return;
    }
    m_timer.start(static_cast<int>(std::max<Millis>(0, *due - now())));
}

} // namespace zorbel
