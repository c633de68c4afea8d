#include "core/AlarmQueue.h"

#include <algorithm>

namespace zorbel {

void AlarmQueue::add(Millis when, Alarm& alarm)
{
    remove(alarm);
    // The newest call goes after every call due at the same time, as it was asked for last.
    const auto place = std::upper_bound(m_calls.begin(), m_calls.end(), when,
        [](Millis due, const Call& call) { return due < call.when; });
    m_calls.insert(place, { when, &alarm });
}

void AlarmQueue::remove(Alarm& alarm)
{
    std::erase_if(m_calls, [&alarm](const Call& call) { return call.alarm == &alarm; });
}

std::optional<Millis> AlarmQueue::nextDue() const
{
    return m_calls.empty() ? std::nullopt : std::optional<Millis>(m_calls.front().when);
}

Alarm* AlarmQueue::takeDue(Millis time)
{
    if (m_calls.empty() || m_calls.front().when > time)
        return nullptr;
    Alarm* alarm = m_calls.front().alarm;
    m_calls.erase(m_calls.begin());
    return alarm;
}

} // namespace zorbel
