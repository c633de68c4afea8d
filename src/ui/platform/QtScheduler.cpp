#include "ui/platform/QtScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace zorbel {

namespace {
// What a player does with a mouse button or a key. A key reaches the program first as a
// shortcut's override, and a menu's shortcut only as a shortcut.
bool isPlayersInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}
} // namespace

QtScheduler::RealClock QtScheduler::startedClock()
{
    QElapsedTimer clock;
    clock.start();
    return [clock] { return clock.elapsed(); };
}

QtScheduler::QtScheduler(RealClock realClock)
    : m_realClock(std::move(realClock))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ringDueBy(m_realClock());
        setTimerForNextCall();
    });
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

Millis QtScheduler::now() const
{
    if (!m_ringing && !m_inputHeld)
        catchUpWith(m_realClock());
    return m_told;
}

void QtScheduler::catchUpWith(Millis realTime) const
{
    // A call that is overdue has not rung yet, so whoever asks is still before it, as in a replay.
    Millis time = realTime;
    if (const auto due = m_queue.nextDue())
        time = std::min(time, *due - 1);
    m_told = std::max(m_told, time);
}

void QtScheduler::callAt(Millis when, Alarm& alarm)
{
    m_queue.add(when, alarm);
    setTimerForNextCall();
}

void QtScheduler::cancel(Alarm& alarm)
{
    m_queue.remove(alarm);
    setTimerForNextCall();
}

void QtScheduler::ringDueBy(Millis realTime)
{
    // The calls that fall due while these ring wait for the next turn of the event loop, so that
    // the window is drawn between catching up and catching up again.
    while (const auto due = m_queue.nextDue()) {
        if (*due > realTime)
            break;
        ring(*due, *m_queue.takeDue(*due));
    }
}

void QtScheduler::ring(Millis due, Alarm& alarm)
{
    // A late call is told the time it was due, so that the ticks it books and the timers its
    // handler starts keep the times they have in a replay. A call booked for a time already told
    // is told that time: time never goes back.
    const QScopedValueRollback ringing(m_ringing, true);
    m_told = std::max(m_told, due);
    alarm.ring();
}

bool QtScheduler::eventFilter(QObject*, QEvent* event)
{
    if (isPlayersInput(event->type()))
        beforeInput();
    return false;
}

void QtScheduler::beforeInput()
{
    // The event loop may take a mouse button or a key before a call that fell due ahead of it; a
    // replay plays the call first, and so does the game.
    const Millis realTime = m_realClock();
    const auto due = m_queue.nextDue();
    if (due && *due <= realTime) {
        ringDueBy(realTime);
        setTimerForNextCall();
    }
    // What the input does, it does at the time it came, as a replay plays a click: the timers its
    // handler starts are booked from the time the click is written down with, however long the
    // handler runs. The hold ends once the event loop has moved on from it.
    catchUpWith(realTime);
    if (!m_inputHeld) {
        m_inputHeld = true;
        QMetaObject::invokeMethod(
            this, [this] { m_inputHeld = false; }, Qt::QueuedConnection);
    }
}

void QtScheduler::setTimerForNextCall()
{
    const auto due = m_queue.nextDue();
    if (!due) {
        m_timer.stop();
        return;
    }
    m_timer.start(static_cast<int>(std::max<Millis>(0, *due - m_realClock())));
}

} // namespace zorbel
