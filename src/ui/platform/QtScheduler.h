#pragma once

#include "core/AlarmQueue.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace zorbel {

// The program's scheduler: real time, with one precise toolkit timer set for the next call due.
// The time it tells is the one a replay of the match tells, however busy the desktop: a call that
// rings late is told the time it was due; all that one mouse button or key does happens at one
// time; and no mouse button or key reaches a widget while a call due before it waits to ring.
class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT

public:
    // Milliseconds of real time since the scheduler was made.
    using RealClock = std::function<Millis()>;

    // On the real clock, or on the one a test moves by hand. Takes the application's mouse buttons
    // and keys first when there is an application.
    explicit QtScheduler(RealClock realClock = startedClock());

    // While a call rings: its due time. While a mouse button or key is handled: the time it came.
    // Otherwise the real time. Never earlier than the time told before, and never as late as a
    // call still waiting to ring, so that whatever was told happened in the order a replay plays.
    Millis now() const override;
    void callAt(Millis when, Alarm& alarm) override;
    void cancel(Alarm& alarm) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static RealClock startedClock();
    // Moves the time told on towards `realTime`, never back and never onto a call still to ring.
    void catchUpWith(Millis realTime) const;
    // Rings every call due by `realTime`, in order of due time, each at its own.
    void ringDueBy(Millis realTime);
    void ring(Millis due, Alarm& alarm);
    // Rings what is due before a mouse button or key goes on, and holds the time until it is
    // handled.
    void beforeInput();
    void setTimerForNextCall();

    RealClock m_realClock;
    QTimer m_timer;
    AlarmQueue m_queue;
    mutable Millis m_told = 0; // the time told last
    bool m_ringing = false;
    bool m_inputHeld = false; // until the event loop has handed the input on
};

} // namespace zorbel
