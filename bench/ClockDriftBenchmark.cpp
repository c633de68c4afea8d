// zorbel_clock_drift_bench: how far the game's real clock drifts on the program's scheduler. A 1 s
// and a 250 ms timer run on a real event loop for a minute (--seconds N for less); for each, the
// ticks expected in the time run against the ticks seen, and how late the last tick came, in ms
// and as a share of the time elapsed. The aim is under 0.1 %.

#include "core/Timer.h"
#include "ui/platform/QtScheduler.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// One timer, its ticks timed on the steady clock from the moment it starts.
class TickLog {
public:
    TickLog(zorbel::Scheduler& scheduler, std::string name, zorbel::Millis interval)
        : m_timer(scheduler, std::move(name), interval)
    {
        m_timer.onTick([this] {
            ++m_ticks;
            m_lastTick = Clock::now();
        });
    }

    void start()
    {
        m_started = Clock::now();
        m_lastTick = m_started;
        m_timer.start();
    }

    void report(Clock::time_point end) const
    {
        const double interval = static_cast<double>(m_timer.interval());
        const long expected = static_cast<long>(millisecondsBetween(m_started, end) / interval);
        const double sinceStart = millisecondsBetween(m_started, m_lastTick);
        const double lateness = sinceStart - static_cast<double>(m_ticks) * interval;
        std::printf("%-5s every %4.0f ms: %ld ticks expected, %ld seen; the last %.2f ms late, "
                    "%.4f %% of the %.0f ms to it\n",
            m_timer.name().c_str(), interval, expected, m_ticks, lateness,
            sinceStart > 0 ? 100.0 * lateness / sinceStart : 0.0, sinceStart);
    }

private:
    zorbel::Timer m_timer;
    long m_ticks = 0;
    Clock::time_point m_started;
    Clock::time_point m_lastTick;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption secondsOption("seconds", "How long to run.", "N", "60");
    parser.addOption(secondsOption);
    parser.addHelpOption();
    parser.process(application);
    const int seconds = parser.value(secondsOption).toInt();

    zorbel::QtScheduler scheduler;
    TickLog clock(scheduler, "clock", 1000);
    TickLog flight(scheduler, "flight", 250);
    clock.start();
    flight.start();
    // The run ends between two ticks of the faster timer, so a tick a little late or early is not
    // mistaken for one missing or extra.
    QTimer::singleShot(seconds * 1000 + 125, Qt::PreciseTimer, &application, &QApplication::quit);
    application.exec();

    const Clock::time_point end = Clock::now();
    clock.report(end);
    flight.report(end);
    return 0;
}
