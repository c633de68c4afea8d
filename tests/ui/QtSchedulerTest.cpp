// Guards the program's scheduler against virtual time: the same timers on the real clock tick in
// the same order, the same number of times and, however busy the event loop, at the same times as
// they do on the virtual scheduler, and no mouse button or key goes before a call due ahead of it.

#include "ui/platform/QtScheduler.h"
#include "FunctionCall.h"
#include "HandClock.h"
#include "core/Timer.h"
#include "core/VirtualScheduler.h"

#include <QMap>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

using namespace zorbel;
using testing::FunctionCall;
using testing::HandClock;

namespace {

// Two periodic timers, a one-off and a cut-off that stops them all, writing down each tick by
// timer. No two ticks before the cut-off are due within 10 ms of each other, so the odd millisecond
// between starting one timer and the next cannot swap them.
class TickRecord {
public:
    explicit TickRecord(Scheduler& scheduler)
        : m_every60(scheduler, "every 60", 60)
        , m_every70(scheduler, "every 70", 70)
        , m_once(scheduler, "once at 100", 100)
        , m_cutOff(scheduler, "cut-off at 400", 400)
    {
        m_every60.onTick([this] { write(m_every60); });
        m_every70.onTick([this] { write(m_every70); });
        m_once.onTick([this] {
            write(m_once);
            m_once.stop();
        });
        m_cutOff.onTick([this] {
            write(m_cutOff);
            for (Timer* timer : { &m_every60, &m_every70, &m_once, &m_cutOff })
                timer->stop();
            m_done = true;
        });
    }

    void start()
    {
        for (Timer* timer : { &m_every60, &m_every70, &m_once, &m_cutOff })
            timer->start();
    }

    const QStringList& ticks() const { return m_ticks; }
    bool done() const { return m_done; }

private:
    void write(const Timer& timer) { m_ticks << QString::fromStdString(timer.name()); }

    Timer m_every60;
    Timer m_every70;
    Timer m_once;
    Timer m_cutOff;
    QStringList m_ticks;
    bool m_done = false;
};

QString at(const QString& what, Millis time)
{
    return what + "@" + QString::number(time);
}

// What the handlers of the timers below each keep the event loop busy for, by what they write.
using Stalls = QMap<QString, long>;

// A call at once and four timers, each writing down what it is with the time it is told: every 100
// ms; once at 250, which then starts a timer of 30 ms; and a cut-off at 400 that stops them all. A
// handler may then keep the event loop busy.
class LateTicks {
public:
    LateTicks(Scheduler& scheduler, Stalls stalls, std::function<void(Millis)> busyFor)
        : m_scheduler(scheduler)
        , m_stalls(std::move(stalls))
        , m_busyFor(std::move(busyFor))
        , m_kickOff([this] { write("kick-off"); })
        , m_every100(scheduler, "every 100", 100)
        , m_once250(scheduler, "once at 250", 250)
        , m_after30(scheduler, "30 after", 30)
        , m_cutOff(scheduler, "cut-off", 400)
    {
        m_every100.onTick([this] { write(m_every100); });
        m_once250.onTick([this] {
            write(m_once250);
            m_once250.stop();
            m_after30.start();
        });
        m_after30.onTick([this] {
            write(m_after30);
            m_after30.stop();
        });
        m_cutOff.onTick([this] {
            write(m_cutOff);
            for (Timer* timer : { &m_every100, &m_once250, &m_after30, &m_cutOff })
                timer->stop();
        });
    }

    void start()
    {
        m_scheduler.callAt(m_scheduler.now(), m_kickOff);
        for (Timer* timer : { &m_every100, &m_once250, &m_cutOff })
            timer->start();
    }

    const QStringList& log() const { return m_log; }
    bool done() const { return !m_log.isEmpty() && m_log.back().startsWith("cut-off"); }

private:
    void write(const Timer& timer) { write(QString::fromStdString(timer.name())); }
    void write(const QString& what)
    {
        m_log << at(what, m_scheduler.now());
        m_busyFor(m_stalls.value(m_log.back()));
    }

    Scheduler& m_scheduler;
    Stalls m_stalls;
    std::function<void(Millis)> m_busyFor;
    FunctionCall m_kickOff;
    Timer m_every100;
    Timer m_once250;
    Timer m_after30;
    Timer m_cutOff;
    QStringList m_log;
};

// A widget that writes down each mouse button and key that reaches it.
class InputLog final : public QWidget {
public:
    std::function<void(const QString&)> onInput;

protected:
    void keyPressEvent(QKeyEvent*) override { onInput("key press"); }
    void keyReleaseEvent(QKeyEvent*) override { onInput("key release"); }
    void mousePressEvent(QMouseEvent*) override { onInput("mouse press"); }
    void mouseReleaseEvent(QMouseEvent*) override { onInput("mouse release"); }
    void mouseDoubleClickEvent(QMouseEvent*) override { onInput("double click"); }
};

enum class Input { keyPress, keyRelease, mousePress, mouseRelease, doubleClick };

void send(Input input, QWidget& widget)
{
    switch (input) {
    case Input::keyPress:
        return QTest::keyPress(&widget, Qt::Key_A);
    case Input::keyRelease:
        return QTest::keyRelease(&widget, Qt::Key_A);
    case Input::mousePress:
        return QTest::mousePress(&widget, Qt::LeftButton);
    case Input::mouseRelease:
        return QTest::mouseRelease(&widget, Qt::LeftButton);
    case Input::doubleClick:
        return QTest::mouseDClick(&widget, Qt::LeftButton);
    }
}

// Runs the event loop until `done`; the hand clock does not move meanwhile, so no real time is
// waited for: only calls already due ring.
bool runEventsUntil(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 5000);
}

} // namespace

Q_DECLARE_METATYPE(Input)

class QtSchedulerTest : public QObject {
    Q_OBJECT

private slots:
    void realTimersTickInTheOrderAndCountOfVirtualTime()
    {
        VirtualScheduler virtualTime;
        TickRecord expected(virtualTime);
        expected.start();
        virtualTime.advance(1000);
        QVERIFY(expected.done());

        QtScheduler realTime;
        TickRecord seen(realTime);
        seen.start();
        // Waits for the real clock to reach the cut-off; the time it took is not checked.
        QTRY_VERIFY_WITH_TIMEOUT(seen.done(), 5000);
        QCOMPARE(seen.ticks(), expected.ticks());
    }

    void lateCallsRingAtTheTimesOfVirtualTime_data()
    {
        QTest::addColumn<Stalls>("stalls");
        QTest::newRow("busy for 450 ms before the first tick") << Stalls { { "kick-off@0", 450 } };
        QTest::newRow("busy for 150 ms, then the first tick's handler for 300 ms")
            << Stalls { { "kick-off@0", 150 }, { "every 100@100", 300 } };
        QTest::newRow("the one-off's handler busy for 200 ms before it starts the next timer")
            << Stalls { { "kick-off@0", 260 }, { "once at 250@250", 200 } };
    }

    // Every late tick rings, each told the time it was due, and a timer that a late handler starts
    // counts from that time, as in a replay: nothing of the stall shows in the times told.
    void lateCallsRingAtTheTimesOfVirtualTime()
    {
        QFETCH(Stalls, stalls);
        VirtualScheduler virtualTime;
        LateTicks expected(virtualTime, stalls, [](Millis) {});
        expected.start();
        virtualTime.advance(1000);
        QVERIFY(expected.done());

        HandClock clock;
        QtScheduler realTime(clock.reader());
        LateTicks seen(realTime, stalls, [&clock](Millis stall) { clock.time += stall; });
        seen.start();
        QVERIFY(runEventsUntil([&seen] { return seen.done(); }));
        QCOMPARE(seen.log(), expected.log());
        QVERIFY(clock.time >= 450);
    }

    void theTimeToldNeverGoesBackNorReachesACallStillToRing()
    {
        HandClock clock;
        QtScheduler scheduler(clock.reader());
        QList<Millis> told;
        Timer late(scheduler, "late", 100);
        late.onTick([&] {
            told << scheduler.now();
            late.stop();
        });
        late.start();
        clock.time = 300;
        // The late tick has not rung, so whoever asks now is still before it.
        told << scheduler.now();
        // A call booked for a time already told is told that time, not its own.
        FunctionCall bookedInThePast([&] { told << scheduler.now(); });
        scheduler.callAt(50, bookedInThePast);
        QVERIFY(runEventsUntil([&told] { return told.size() == 3; }));
        told << scheduler.now();
        QCOMPARE(told, (QList<Millis> { 99, 99, 100, 300 }));
    }

    void aMouseButtonOrKeyComesAfterEveryCallDueBeforeIt_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QStringList>("handled");
        QTest::newRow("a key pressed") << Input::keyPress << QStringList { "key press@250" };
        QTest::newRow("a key released") << Input::keyRelease << QStringList { "key release@250" };
        QTest::newRow("a mouse button pressed")
            << Input::mousePress << QStringList { "mouse press@250" };
        QTest::newRow("a mouse button released")
            << Input::mouseRelease << QStringList { "mouse release@250" };
        QTest::newRow("a double click") << Input::doubleClick << QStringList { "double click@250" };
    }

    // The event loop takes the input while two ticks are overdue: they ring first, as in a replay.
    void aMouseButtonOrKeyComesAfterEveryCallDueBeforeIt()
    {
        QFETCH(Input, input);
        QFETCH(QStringList, handled);
        InputLog widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));

        HandClock clock;
        QtScheduler scheduler(clock.reader());
        QStringList log;
        widget.onInput = [&](const QString& what) { log << at(what, scheduler.now()); };
        Timer ticks(scheduler, "tick", 100);
        ticks.onTick([&] { log << at("tick", scheduler.now()); });
        ticks.start();
        clock.time = 250;
        send(input, widget);
        QCOMPARE(log, QStringList({ "tick@100", "tick@200" }) + handled);
    }

    // However long the handler of a key runs, what it does happens at the time the key came, and
    // the timer it starts counts from then; once the event loop moves on, so does the time.
    void allThatOneKeyDoesHappensAtOneTime()
    {
        InputLog widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));

        HandClock clock;
        QtScheduler scheduler(clock.reader());
        QStringList log;
        Timer once(scheduler, "once", 100);
        once.onTick([&] {
            log << at("tick", scheduler.now());
            once.stop();
        });
        widget.onInput = [&](const QString& what) {
            log << at(what, scheduler.now());
            if (what == "key press") {
                clock.time += 40;
                once.start();
                log << at("40 ms on", scheduler.now());
            }
        };
        clock.time = 250;
        QTest::keyPress(&widget, Qt::Key_A);
        QCoreApplication::sendPostedEvents(&scheduler);
        QCOMPARE(scheduler.now(), Millis { 290 });
        clock.time = 400;
        QTest::keyRelease(&widget, Qt::Key_A);
        QCOMPARE(
            log, QStringList({ "key press@250", "40 ms on@250", "tick@350", "key release@400" }));
    }
};

QTEST_MAIN(QtSchedulerTest)
#include "QtSchedulerTest.moc"
