#include "core/Timer.h"

namespace zorbel {

Timer::Timer(Scheduler& scheduler, std::string name, Millis interval)
    : m_scheduler(scheduler)
    , m_name(std::move(name))
    , m_interval(interval)
{
}

Timer::~Timer()
{
    m_scheduler.cancel(*this);
}

void Timer::setInterval(Millis interval)
{
    m_interval = interval;
    if (m_running)
        waitOneInterval();
}

void Timer::start()
{
    if (m_running)
        return;
    m_running = true;
    waitOneInterval();
}

void Timer::stop()
{
    m_running = false;
    m_scheduler.cancel(*this);
}

void Timer::waitOneInterval()
{
    if (m_interval > 0)
        m_scheduler.callAt(m_scheduler.now() + m_interval, *this);
    else
        m_scheduler.cancel(*this);
}

void Timer::ring()
{
    // The next tick is booked before the handler runs, so that a handler which re-times or stops
    // its own timer has the last word.
    waitOneInterval();
    if (m_handler)
        m_handler();
}

} // namespace zorbel
