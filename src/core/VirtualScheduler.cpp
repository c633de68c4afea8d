#include "core/VirtualScheduler.h"

#include <algorithm>

namespace zorbel {

void VirtualScheduler::advance(Millis duration)
{
    const Millis end = m_now + duration;
    while (const auto due = m_queue.nextDue()) {
        if (*due > end)
            break;
        // A call booked for a time already gone by runs now, not back then.
        m_now = std::max(m_now, *due);
        m_queue.takeDue(m_now)->ring();
    }
    m_now = end;
}

} // namespace zorbel
