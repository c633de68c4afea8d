// Guards the program's scheduler against virtual time: the same timers on the real clock tick in
// the same order and the same number of times as they do on the virtual scheduler.

#include "ui/platform/QtScheduler.h"
#include "core/Timer.h"
#include "core/VirtualScheduler.h"

#include <QStringList>
#include <QTest>

using namespace zorbel;

namespace {

// Two periodic timers, a one-off and a cut-off that stops them all, writing down each tick by
// timer. No two ticks before the cut-off are due within 10 ms of each other, so the odd millisecond
// between starting one timer and the next cannot swap them; only a stall of a whole 60 ms interval
// could drop a tick.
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

} // namespace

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
};

QTEST_GUILESS_MAIN(QtSchedulerTest)
#include "QtSchedulerTest.moc"
