#pragma once

#include "core/Scheduler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zorbel {

// The pending calls of a scheduler: at most one an alarm, taken in order of due time, ties in the
// order they were asked for. A window has only a few timers, so a plain list serves.
class AlarmQueue {
public:
    // Books the alarm's call, replacing any call it had pending.
    void add(Millis when, Alarm& alarm);
    void remove(Alarm& alarm);
    std::optional<Millis> nextDue() const;
    // Takes the first call due at `time` or before; null when none is.
    Alarm* takeDue(Millis time);

private:
    struct Call {
        Millis when;
        std::uint64_t order;
        Alarm* alarm;
    };
    std::vector<Call>::const_iterator first() const;

    std::uint64_t m_nextOrder = 0;
    std::vector<Call> m_calls;
};

} // namespace zorbel
