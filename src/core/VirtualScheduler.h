#pragma once

#include "core/AlarmQueue.h"

namespace zorbel {

// A scheduler whose time moves only when told, so that every timer rule runs in virtual time,
// exactly reproducibly.
class VirtualScheduler final : public Scheduler {
public:
    Millis now() const override { return m_now; }
    void callAt(Millis when, Alarm& alarm) override { m_queue.add(when, alarm); }
    void cancel(Alarm& alarm) override { m_queue.remove(alarm); }

    // Moves time forward by `duration`, running every call that falls due on the way (one due
    // exactly at the end included) in order of due time, ties in the order they were asked for.
    void advance(Millis duration);
    // When the first call pending falls due; nothing when none is pending.
    std::optional<Millis> nextDue() const { return m_queue.nextDue(); }

private:
    Millis m_now = 0;
    AlarmQueue m_queue;
};

} // namespace zorbel
