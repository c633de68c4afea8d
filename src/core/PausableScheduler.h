#pragma once

#include "core/AlarmQueue.h"

namespace zorbel {

// A scheduler whose time can stand still on another's: while paused its clock stops and none of
// its calls ring; resumed, its time goes on from where it stood and every call is as far ahead as
// it was. A match put aside while a replay takes the board waits on one.
class PausableScheduler final : public Scheduler, private Alarm {
public:
    explicit PausableScheduler(Scheduler& outer);
    ~PausableScheduler();
    PausableScheduler(const PausableScheduler&) = delete;
    PausableScheduler& operator=(const PausableScheduler&) = delete;

    Millis now() const override { return m_paused ? m_pausedAt : m_outer.now() - m_timeAway; }
    void callAt(Millis when, Alarm& alarm) override;
    void cancel(Alarm& alarm) override;

    void pause();
    void resume();
    bool paused() const { return m_paused; }

private:
    void ring() override;
    // Books one call on the outer scheduler for the first call due here, or none.
    void bookNextCall();

    Scheduler& m_outer;
    AlarmQueue m_queue;
    Millis m_timeAway = 0; // the outer time spent paused so far
    Millis m_pausedAt = 0;
    bool m_paused = false;
};

} // namespace zorbel
