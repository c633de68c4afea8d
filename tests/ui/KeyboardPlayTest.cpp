// Guards play by keyboard on the real window, in virtual time: a whole match played by key presses
// alone, each key doing nothing while its control is disabled or hidden, the notices that close on
// a click closing on Enter, Space or Escape (the end notice not on a key meant for the board), and
// the tool tips that name the keys, and the bounce square's word on how to begin.

#include "MainWindowHarness.h"

#include <QPointer>
#include <QTest>
#include <tuple>

using namespace zorbel;

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aWholeMatchIsPlayedByKeysAlone();
    void aKeyDoesNothingWhileItsControlCannotBeUsed();
    void theArrowKeysAimTheFirstPadThenTheSecond();
    void noticesThatCloseOnAClickCloseOnTheirKeys();
    void theEndNoticeIgnoresAKeyMeantForTheBoard();
    void toolTipsNameTheKeys();
    void theBounceSquareTellsHowToBeginUntilAMatchStarts();

private:
    BoardControl* control(Control c) { return m_window->board().control(c); }
    bool usable(Control c) { return control(c)->isClickable() && !control(c)->isHidden(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_window, key, modifiers);
    }
    void startTwoPlayerMatch();
    MatchState& state() { return m_window->game().match().context().state; }

    std::unique_ptr<testing::MainWindowHarness> m_harness;
    MainWindow* m_window = nullptr;
};

void KeyboardPlayTest::init()
{
    m_harness = std::make_unique<testing::MainWindowHarness>();
    m_window = &m_harness->window;
}

void KeyboardPlayTest::cleanup()
{
    m_harness.reset();
}

void KeyboardPlayTest::startTwoPlayerMatch()
{
    QVERIFY(m_window->game()
                .start({ false, true, "Ann", "Bob", "1 minute", false, true }, 10)
                .started());
}

void KeyboardPlayTest::aWholeMatchIsPlayedByKeysAlone()
{
    startTwoPlayerMatch();
    int kicks = 0;
    for (int step = 0; step < 20000 && state().quarter <= 4; ++step) {
        // A quarter break waits for its notice to be closed by a key, as a player would.
        for (Notice notice : allNotices) {
            if (NoticeWindow* open = m_window->view().openNotice(notice))
                QTest::keyClick(open, Qt::Key_Escape);
        }
        if (usable(Control::bounce)) {
            press(Qt::Key_B);
        } else if (usable(Control::roll)) {
            press(Qt::Key_Space);
        } else if (usable(Control::kick)) {
            // Each player kicks towards the goal it attacks: player 1 left, player 2 right.
            const Qt::Key towardsGoal = state().player == 1 ? Qt::Key_Left : Qt::Key_Right;
            press(towardsGoal);
            press(Qt::Key_Up);
            press(Qt::Key_S);
            press(Qt::Key_Return);
            ++kicks;
        }
        m_harness->scheduler.advance(250);
    }
    QCOMPARE(state().quarter, 5);
    QVERIFY(m_window->view().openNotice(Notice::FormEnd));
    QVERIFY(kicks > 20);
    const int points = m_window->game().match().context().counter(Control::t1)
        + m_window->game().match().context().counter(Control::t2);
    QVERIFY(points > 0);
}

void KeyboardPlayTest::aKeyDoesNothingWhileItsControlCannotBeUsed()
{
    enum class Moment { beforeTheBounce, beforeTheRoll, afterTheRoll, inFlight };
    struct Row {
        const char* name;
        Moment moment;
        Qt::Key key;
        Control control;
    };
    const Row rows[] = {
        { "Space rolls nothing before the centre bounce", Moment::beforeTheBounce, Qt::Key_Space,
            Control::roll },
        { "Enter kicks nothing before the roll", Moment::beforeTheRoll, Qt::Key_Return,
            Control::kick },
        { "S swaps nothing before the roll", Moment::beforeTheRoll, Qt::Key_S, Control::swap },
        { "an arrow aims nothing before the roll", Moment::beforeTheRoll, Qt::Key_Left,
            Control::lefty1 },
        { "B bounces nothing once the ball is in play", Moment::beforeTheRoll, Qt::Key_B,
            Control::bounce },
        { "Space rolls nothing once rolled", Moment::afterTheRoll, Qt::Key_Space, Control::roll },
        { "Enter kicks nothing in flight", Moment::inFlight, Qt::Key_Return, Control::kick },
        { "S swaps nothing in flight", Moment::inFlight, Qt::Key_S, Control::swap },
        { "an arrow aims nothing in flight", Moment::inFlight, Qt::Key_Down, Control::down2 },
    };
    for (const Row& row : rows) {
        cleanup();
        init();
        startTwoPlayerMatch();
        if (row.moment != Moment::beforeTheBounce) {
            m_harness->queue({ 8, 2 });
            press(Qt::Key_B);
        }
        if (row.moment == Moment::afterTheRoll || row.moment == Moment::inFlight) {
            m_harness->queue({ 3, 2 });
            press(Qt::Key_Space);
        }
        if (row.moment == Moment::inFlight) {
            press(Qt::Key_Up);
            press(Qt::Key_Right);
            press(Qt::Key_Return);
            m_harness->scheduler.advance(1);
        }
        QVERIFY2(!usable(row.control), row.name);
        const auto before = std::make_tuple(state().player, state().firstLegSteps,
            state().secondLegSteps, state().firstDirection, state().secondDirection,
            state().firstPadClicks, state().secondPadClicks, state().ball,
            control(Control::bounce)->isHidden(), control(Control::die1)->text(),
            m_window->game().match().timers().clockTimer.running());
        m_harness->queue({ 6, 6 });
        press(row.key);
        const auto after = std::make_tuple(state().player, state().firstLegSteps,
            state().secondLegSteps, state().firstDirection, state().secondDirection,
            state().firstPadClicks, state().secondPadClicks, state().ball,
            control(Control::bounce)->isHidden(), control(Control::die1)->text(),
            m_window->game().match().timers().clockTimer.running());
        QVERIFY2(before == after, row.name);
        QVERIFY2(!m_harness->random.empty(), row.name); // nothing was thrown or drawn
    }
}

void KeyboardPlayTest::theArrowKeysAimTheFirstPadThenTheSecond()
{
    startTwoPlayerMatch();
    m_harness->queue({ 8, 2 });
    press(Qt::Key_B);
    m_harness->queue({ 3, 2 });
    press(Qt::Key_Space);
    press(Qt::Key_Up);
    QCOMPARE(state().firstDirection, Direction::up);
    QVERIFY(control(Control::up1)->isHidden());
    press(Qt::Key_Left);
    QCOMPARE(state().secondDirection, Direction::left);
    QVERIFY(control(Control::lefty2)->isHidden());
    // The first choice on each pad stands, by key as by click.
    press(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(state().secondDirection, Direction::left);
    QCOMPARE(state().secondPadClicks, 2);
    press(Qt::Key_S);
    QCOMPARE(state().firstLegSteps, 2);
    QCOMPARE(state().secondLegSteps, 3);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(m_window->game().match().timers().flightTimer.running());
}

void KeyboardPlayTest::noticesThatCloseOnAClickCloseOnTheirKeys()
{
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape }) {
        m_window->view().showNotice(Notice::Form1st);
        QTest::keyClick(m_window->view().openNotice(Notice::Form1st), key);
        QVERIFY(!m_window->view().openNotice(Notice::Form1st));
        // The umpire's notice closes by itself, after its pause; no key closes it sooner.
        m_window->view().showNotice(Notice::Form3);
        QTest::keyClick(m_window->view().openNotice(Notice::Form3), key);
        QVERIFY(m_window->view().openNotice(Notice::Form3));
        m_window->view().closeNotice(Notice::Form3);
    }
}

void KeyboardPlayTest::theEndNoticeIgnoresAKeyMeantForTheBoard()
{
    for (Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape }) {
        m_window->view().showNotice(Notice::FormEnd);
        const QPointer<NoticeWindow> notice = m_window->view().openNotice(Notice::FormEnd);
        QVERIFY(notice);
        // Pressed as it opens, and again just before its first second is out: meant for the board.
        QTest::keyClick(notice.data(), key);
        m_harness->scheduler.advance(999);
        QTest::keyClick(notice.data(), key);
        QVERIFY(notice && notice->isVisible());
        // A key held down since then keeps repeating past the second; it still was not meant.
        m_harness->scheduler.advance(500);
        QTest::simulateEvent(notice.data(), true, key, Qt::NoModifier, QString(), true);
        QVERIFY(notice && notice->isVisible());
        // A fresh press once the second is out closes it.
        QTest::keyClick(notice.data(), key);
        QTRY_VERIFY(!notice);
    }
}

void KeyboardPlayTest::toolTipsNameTheKeys()
{
    const std::pair<Control, QString> expected[] = {
        { Control::roll, "(Space)" },
        { Control::kick, "(Enter)" },
        { Control::swap, "(S)" },
        { Control::bounce, "(B)" },
        { Control::up1, "Up arrow key" },
        { Control::lefty1, "Left arrow key" },
        { Control::down2, "Shift+Down" },
        { Control::right2, "Shift+Right" },
    };
    for (const auto& [c, key] : expected)
        QVERIFY2(control(c)->toolTip().contains(key), qPrintable(control(c)->toolTip()));
}

void KeyboardPlayTest::theBounceSquareTellsHowToBeginUntilAMatchStarts()
{
    const QString howToBegin = "File > New (Ctrl+N) starts a match";
    QVERIFY(!control(Control::bounce)->isClickable());
    QVERIFY2(control(Control::bounce)->toolTip().contains(howToBegin),
        qPrintable(control(Control::bounce)->toolTip()));
    startTwoPlayerMatch();
    QCOMPARE(control(Control::bounce)->toolTip(), QString("Centre bounce (B)"));
    // Between quarters and after the match the square waits again, but the player knows by then.
    m_window->view().setEnabled(Control::bounce, false);
    QCOMPARE(control(Control::bounce)->toolTip(), QString("Centre bounce (B)"));
}

QTEST_MAIN(KeyboardPlayTest)
#include "KeyboardPlayTest.moc"
