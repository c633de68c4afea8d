#include "core/VirtualScheduler.h"

#include <algorithm>

namespace zorbel {

void VirtualScheduler::callAt(Millis when, Alarm& alarm)
{
    cancel(alarm);
    m_calls.push_back({ when, m_nextOrder++, &alarm });
}

void VirtualScheduler::cancel(Alarm& alarm)
{
    std::erase_if(m_calls, [&alarm](const Call& call) { return call.alarm == &alarm; });
}

void VirtualScheduler::advance(Millis duration)
{
    const Millis end = m_now + duration;
    for (;;) {
        auto next
            = std::min_element(m_calls.begin(), m_calls.end(), [](const Call& a, const Call& b) {
                  return a.when != b.when ? a.when < b.when : a.order < b.order;
              });
        if (next == m_calls.end() || next->when > end)
            break;
        // A call due in the past (asked for while its time had gone by) runs now, not back then.
        m_now = std::max(m_now, next->when);
        Alarm* alarm = next->alarm;
        m_calls.erase(next);
        alarm->ring();
    }
    m_now = end;
}

} // namespace zorbel
