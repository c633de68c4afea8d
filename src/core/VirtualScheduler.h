#pragma once

#include "core/Scheduler.h"

#include <cstdint>
#include <vector>

namespace zorbel {

// A scheduler whose time moves only when told, so that every timer rule runs in virtual time,
// exactly reproducibly. Holds the few alarms of one window, so a plain list serves.
class VirtualScheduler final : public Scheduler {
public:
    Millis now() const override { return m_now; }
    void callAt(Millis when, Alarm& alarm) override;
    void cancel(Alarm& alarm) override;

    // Moves time forward by `duration`, running every call that falls due on the way (one due
    // exactly at the end included) in order of due time, ties in the order they were asked for.
    void advance(Millis duration);

private:
    struct Call {
        Millis when;
        std::uint64_t order;
        Alarm* alarm;
    };

    Millis m_now = 0;
    std::uint64_t m_nextOrder = 0;
    std::vector<Call> m_calls;
};

} // namespace zorbel
