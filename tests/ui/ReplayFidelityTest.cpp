// Guards a match played in the real window on the program's scheduler, with the event loop now and
// then kept busy and clicks and keys coming while calls are overdue: its replay reaches its end.

#include "FunctionCall.h"
#include "HandClock.h"
#include "audio/AudioChannel.h"
#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/Timer.h"
#include "headless/ReplayCheck.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/QtScheduler.h"

#include <QTest>

#include <fstream>
#include <random>
#include <vector>

using namespace zorbel;

namespace {

// Keeps the event loop busy now and then, by moving the hand clock on inside a handler.
class BusyDesktop {
public:
    BusyDesktop(testing::HandClock& clock, std::mt19937& chances)
        : m_clock(clock)
        , m_chances(chances)
    {
    }

    // One time in `outOf`, stays busy for up to `longest` ms.
    void perhapsStall(int outOf, int longest)
    {
        if (std::uniform_int_distribution(1, outOf)(m_chances) == 1) {
            m_clock.time += std::uniform_int_distribution(1, longest)(m_chances);
            ++stalls;
        }
    }

    int stalls = 0;

private:
    testing::HandClock& m_clock;
    std::mt19937& m_chances;
};

// A sound channel that now and then keeps the event loop busy as it starts a sound, as a slow
// sound device would; the match starts its sounds from its timers' handlers.
class StallingAudio final : public AudioChannel {
public:
    explicit StallingAudio(BusyDesktop& desktop)
        : m_desktop(desktop)
    {
    }

    bool hasDevice() const override { return true; }
    void play(const QByteArray&, int, int, int) override { m_desktop.perhapsStall(2, 1500); }
    void stop() override { }

private:
    BusyDesktop& m_desktop;
};

// A window system that now and then keeps the event loop busy as a widget is shown, hidden or
// moved, which the match does in the middle of its clicks' and its timers' handlers.
class SlowWindowSystem final : public QObject {
public:
    explicit SlowWindowSystem(BusyDesktop& desktop)
        : m_desktop(desktop)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move)
            m_desktop.perhapsStall(10, 400);
        return false;
    }

private:
    BusyDesktop& m_desktop;
};

// The controls the player uses, with the key that does the same, if any.
struct PlayerControl {
    Control control;
    Qt::Key key;
};
constexpr PlayerControl playerControls[]
    = { { Control::bounce, Qt::Key_B }, { Control::roll, Qt::Key_Space },
          { Control::swap, Qt::Key_S }, { Control::kick, Qt::Key_Return },
          { Control::up1, Qt::Key_unknown }, { Control::down1, Qt::Key_unknown },
          { Control::lefty1, Qt::Key_unknown }, { Control::right1, Qt::Key_unknown },
          { Control::up2, Qt::Key_unknown }, { Control::down2, Qt::Key_unknown },
          { Control::lefty2, Qt::Key_unknown }, { Control::right2, Qt::Key_unknown } };

} // namespace

class ReplayFidelityTest : public QObject {
    Q_OBJECT

private slots:
    void aMatchPlayedOnABusyDesktopReplaysToItsEnd();

private:
    bool chance(int outOf) { return std::uniform_int_distribution(1, outOf)(m_chances) == 1; }
    // Lets the event loop ring what the clock has brought due, as it does when it is idle; false
    // when it did not.
    bool catchUp();
    // A click or a key on one of the controls the board offers, or nothing when it offers none.
    void playOneControl();
    // Clicks each notice open over the board, as a player does to go on.
    void clickOpenNotices();

    TemporaryFolder m_folder { "zorbel-replay-fidelity" };
    std::mt19937 m_chances { 7 };
    testing::HandClock m_clock;
    QtScheduler m_scheduler { m_clock.reader() };
    SeededRandom m_random { 11, SeededRandom::Reseeding::Never };
    BusyDesktop m_desktop { m_clock, m_chances };
    StallingAudio m_audio { m_desktop };
    SlowWindowSystem m_windowSystem { m_desktop };
    // Another window's timer on the same scheduler, whose handler now and then runs long.
    Timer m_otherWindowsTimer { m_scheduler, "another window's", 700 };
    FixedDate m_date { "13/12/2026" };
    MainWindow m_window { m_scheduler, m_random, m_audio, m_folder.path(), m_date };
    int m_inputs = 0;
};

bool ReplayFidelityTest::catchUp()
{
    bool woken = false;
    testing::FunctionCall wake([&woken] { woken = true; });
    m_scheduler.callAt(m_scheduler.now(), wake);
    const bool caughtUp = QTest::qWaitFor([&woken] { return woken; });
    m_scheduler.cancel(wake);
    return caughtUp;
}

void ReplayFidelityTest::clickOpenNotices()
{
    for (Notice notice : allNotices) {
        if (notice == Notice::FormEnd)
            continue;
        if (NoticeWindow* open = m_window.view().openNotice(notice)) {
            QTest::mouseClick(open, Qt::LeftButton);
            ++m_inputs;
        }
    }
}

void ReplayFidelityTest::playOneControl()
{
    std::vector<PlayerControl> offered;
    for (const PlayerControl& offer : playerControls) {
        const BoardControl* shown = m_window.board().control(offer.control);
        if (shown->isClickable() && !shown->isHidden())
            offered.push_back(offer);
    }
    if (offered.empty())
        return;
    const PlayerControl& pick
        = offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(m_chances)];
    if (pick.key != Qt::Key_unknown && chance(2))
        QTest::keyClick(&m_window, pick.key);
    else
        QTest::mouseClick(m_window.board().control(pick.control), Qt::LeftButton);
    ++m_inputs;
}

void ReplayFidelityTest::aMatchPlayedOnABusyDesktopReplaysToItsEnd()
{
    m_otherWindowsTimer.onTick([this] { m_desktop.perhapsStall(3, 1200); });
    m_otherWindowsTimer.start();
    m_window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_window));
    // One player against the computer, whose turns run on its own timer, and a stopwatch on each
    // turn, so that every timer of the match runs.
    QVERIFY(
        m_window.game()
            .start({ true, false, "Ann", std::string(computerName), "1 minute", true, false }, 5)
            .started());
    for (int step = 0; step < 20000 && !m_window.view().openNotice(Notice::FormEnd); ++step) {
        // The player takes a while; now and then long enough for the stopwatch to run out.
        m_clock.time += std::uniform_int_distribution(0, chance(20) ? 8000 : 600)(m_chances);
        // Half the time the event loop is idle before the player acts; otherwise the click comes
        // with the calls that fell due meanwhile still waiting to ring.
        if (chance(2))
            QVERIFY(catchUp());
        clickOpenNotices();
        playOneControl();
    }
    QVERIFY(m_window.view().openNotice(Notice::FormEnd));
    QVERIFY(m_desktop.stalls > 50);
    QVERIFY(m_inputs > 50);

    const auto& replay = m_window.game().lastReplay();
    QVERIFY(replay);
    const std::filesystem::path file = m_folder.path() / "match.zs";
    std::ofstream(file, std::ios::binary) << *replay;
    const ReplayCheck check = checkReplay(file, realFileSystem());
    QVERIFY2(!check.refusal, check.refusal.value_or("").c_str());
}

QTEST_MAIN(ReplayFidelityTest)
#include "ReplayFidelityTest.moc"
