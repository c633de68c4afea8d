#include "core/AlarmQueue.h"

#include <algorithm>

namespace zorbel {

void AlarmQueue::add(Millis when, Alarm& alarm)
{
    remove(alarm);
    m_calls.push_back({ when, m_nextOrder++, &alarm });
}

void AlarmQueue::remove(Alarm& alarm)
{
    std::erase_if(m_calls, [&alarm](const Call& call) { return call.alarm == &alarm; });
}

std::vector<AlarmQueue::Call>::const_iterator AlarmQueue::first() const
{
    return std::min_element(m_calls.begin(), m_calls.end(), [](const Call& a, const Call& b) {
        return a.when != b.when ? a.when < b.when : a.order < b.order;
    });
}

std::optional<Millis> AlarmQueue::nextDue() const
{
    const auto call = first();
    return call == m_calls.end() ? std::nullopt : std::optional<Millis>(call->when);
}

Alarm* AlarmQueue::takeDue(Millis time)
{
    const auto call = first();
    if (call == m_calls.end() || call->when > time)
        return nullptr;
    Alarm* alarm = call->alarm;
    m_calls.erase(call);
    return alarm;
}

} // namespace zorbel
