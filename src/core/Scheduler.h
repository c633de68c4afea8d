#pragma once

#include <cstdint>

namespace zorbel {

// Milliseconds on the scheduler's clock.
using Millis = std::int64_t;

// Something a scheduler calls back at a chosen time.
class Alarm {
public:
    virtual void ring() = 0;

protected:
    ~Alarm() = default;
};

// Tells the time and calls alarms when their time comes. Each alarm has at most one call pending:
// a new callAt replaces the old one. Calls due at the same time run in the order they were asked
// for.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual Millis now() const = 0;
    virtual void callAt(Millis when, Alarm& alarm) = 0;
    // Drops the pending call of the alarm, if any.
    virtual void cancel(Alarm& alarm) = 0;
};

} // namespace zorbel
