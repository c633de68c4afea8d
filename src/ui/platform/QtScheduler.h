#pragma once

#include "core/AlarmQueue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace zorbel {

// The program's scheduler: real time, with one precise toolkit timer set for the next call due.
class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT

public:
    QtScheduler();

    Millis now() const override { return m_clock.elapsed(); }
    void callAt(Millis when, Alarm& alarm) override;
    void cancel(Alarm& alarm) override;

private:
    void runDue();
    void setTimerForNextCall();

    QElapsedTimer m_clock;
    QTimer m_timer;
    AlarmQueue m_queue;
};

} // namespace zorbel
