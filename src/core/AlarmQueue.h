#pragma once

#include "core/Scheduler.h"

#include <optional>
#include <vector>

namespace zorbel {

// The pending calls of a scheduler: at most one an alarm, taken in order of due time, ties in the
// order they were asked for. A window has only a few timers, so a plain list serves, kept in the
// order the calls are taken.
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
        Alarm* alarm;
    };

    std::vector<Call> m_calls;
};

} // namespace zorbel
