// Guards the Options menu's kept switches on the real window: Sound silences every sound and
// survives a restart, a damaged file means sound on, and the kick-path aid marks the kick as it
// stands only on a human's rolled turn without the turn timer, its landing ring shows around the
// ball on a kick back to its own square, and its entry says why the timer hides it.

#include "MainWindowHarness.h"
#include "SaveFiles.h"
#include "computer/StrongKick.h"
#include "match/KickPath.h"
#include "match/PadArrow.h"
#include "ui/board/KickPathOverlay.h"
#include "ui/main/KickHint.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <fstream>
#include <optional>

using namespace zorbel;

namespace {
// The program started on a save folder it does not own, as a second run of the game would, up to
// its first frame on the screen, which the start-up track follows.
struct Restart {
    explicit Restart(const std::filesystem::path& programFolder)
        : window(scheduler, random, audio, programFolder, date)
    {
        window.show();
        if (!QTest::qWaitFor([this] { return window.firstFrameShown(); }))
            qWarning("the main window's first frame was not shown");
    }
    VirtualScheduler scheduler;
    SeededRandom random { 5, SeededRandom::Reseeding::Never };
    testing::FakeAudioChannel audio;
    FixedDate date { "13/12/2026" };
    MainWindow window;
};

QByteArray soundFile(const std::filesystem::path& programFolder)
{
    return QByteArray::fromStdString(
        readWholeFile(programFolder / "Save" / "Game" / "Sound").value_or("<missing>"));
}

void put(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}
} // namespace

class PracticeAidsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void soundIsOnAndTheAidOffAtFirst();
    void soundOffSilencesTheGoalAndIsKept();
    void theSwitchesSurviveARestart();
    void aDamagedSoundFileMeansSoundOn();
    void theAidFollowsThePadsAndTheSwap();
    void theAidIsNeverShownWithTheTimerOn();
    void theAidsEntrySaysWhyTheTimerHidesIt();
    void aKickBackToItsOwnSquareIsRingedAroundTheBall();
    void theAidIsNeverShownOnTheComputersTurn();
    void hShowsTheBestKickAndPlaysNothing();
    void hHintsOnlyAHumansRolledPracticeTurn_data();
    void hHintsOnlyAHumansRolledPracticeTurn();

private:
    BoardControl* control(Control c) { return m_window->board().control(c); }
    void click(Control c) { QTest::mouseClick(control(c), Qt::LeftButton); }
    QAction* action(const char* name) { return m_window->findChild<QAction*>(name); }
    void startMatch(int players, bool timerOn);
    MatchState& state() { return m_window->game().match().context().state; }
    std::vector<Square> marks() { return m_window->kickPath().marks(); }

    std::unique_ptr<testing::MainWindowHarness> m_harness;
    MainWindow* m_window = nullptr;
};

void PracticeAidsTest::init()
{
    m_harness = std::make_unique<testing::MainWindowHarness>();
    m_window = &m_harness->window;
}

void PracticeAidsTest::cleanup()
{
    m_harness.reset();
}

void PracticeAidsTest::startMatch(int players, bool timerOn)
{
    const bool one = players == 1;
    QVERIFY(
        m_window->game()
            .start(
                { one, !one, "Ann", one ? "Computer" : "Bob", "1 minute", timerOn, !timerOn }, 10)
            .started());
}

void PracticeAidsTest::soundIsOnAndTheAidOffAtFirst()
{
    QVERIFY(action("mnuOptionsSound")->isCheckable());
    QVERIFY(action("mnuOptionsSound")->isChecked());
    QVERIFY(action("mnuOptionsKickPath")->isCheckable());
    QVERIFY(!action("mnuOptionsKickPath")->isChecked());
    QCOMPARE(m_harness->audio.starts, 1); // the start-up track
}

void PracticeAidsTest::soundOffSilencesTheGoalAndIsKept()
{
    QVERIFY(!m_harness->audio.playing.isEmpty());
    action("mnuOptionsSound")->trigger();
    QVERIFY(m_harness->audio.playing.isEmpty()); // the start-up track is cut off
    QCOMPARE(soundFile(m_harness->folder.path()), QByteArray("0\r\n"));

    // A goal opens its notice but plays nothing.
    startMatch(2, false);
    MatchContext& match = m_window->game().match().context();
    match.state.player = 1;
    match.state.secondsGoneInQuarter = 5;
    match.placeBall({ 965, 3850 });
    match.enable(Control::roll);
    m_harness->queue({ 1, 0 });
    click(Control::roll);
    click(Control::lefty1);
    click(Control::lefty2);
    click(Control::kick);
    m_harness->scheduler.advance(2);
    QVERIFY(m_window->view().openNotice(Notice::FormGoal));
    QCOMPARE(m_harness->audio.starts, 1);

    action("mnuOptionsSound")->trigger();
    QCOMPARE(soundFile(m_harness->folder.path()), QByteArray("1\r\n"));
    m_window->view().playSound(Sound::crowd);
    QCOMPARE(m_harness->audio.starts, 2);
}

void PracticeAidsTest::theSwitchesSurviveARestart()
{
    action("mnuOptionsSound")->trigger();
    action("mnuOptionsKickPath")->trigger();
    const std::filesystem::path programFolder = m_harness->folder.path();
    const TemporaryFolder keep("zorbel-restart");
    std::filesystem::copy(
        programFolder / "Save", keep.path() / "Save", std::filesystem::copy_options::recursive);
    cleanup();

    Restart again(keep.path());
    QCOMPARE(again.audio.starts, 0); // not even the start-up track
    QVERIFY(!again.window.findChild<QAction*>("mnuOptionsSound")->isChecked());
    QVERIFY(again.window.findChild<QAction*>("mnuOptionsKickPath")->isChecked());
    QVERIFY(again.window.kickPath().switchedOn());
}

void PracticeAidsTest::aDamagedSoundFileMeansSoundOn()
{
    const TemporaryFolder program("zorbel-damaged");
    put(program.path() / "Save" / "Game" / "Sound",
        "\x7f"
        "0\r\n");
    put(program.path() / "Save" / "Game" / "KickPath", "yes\r\n");
    Restart damaged(program.path());
    QCOMPARE(damaged.audio.starts, 1);
    QVERIFY(damaged.window.findChild<QAction*>("mnuOptionsSound")->isChecked());
    QVERIFY(!damaged.window.kickPath().switchedOn());
}

void PracticeAidsTest::theAidFollowsThePadsAndTheSwap()
{
    action("mnuOptionsKickPath")->trigger();
    startMatch(2, false);
    m_harness->queue({ 8, 2 });
    click(Control::bounce);
    QCOMPARE(state().player, 1);
    QVERIFY(marks().empty()); // not rolled yet

    m_harness->queue({ 3, 1 });
    click(Control::roll);
    QVERIFY(marks().empty()); // no pad chosen
    click(Control::up1);
    QVERIFY(marks().empty());
    click(Control::right2);
    const auto before = kickPath({ board::centre, 3, 1, Direction::up, Direction::right });
    QCOMPARE(marks(), before);
    QCOMPARE(marks().back(), (Square { 5015, 2635 }));

    click(Control::swap);
    QCOMPARE(marks(), kickPath({ board::centre, 1, 3, Direction::up, Direction::right }));
    QCOMPARE(marks().back(), (Square { 5825, 3445 }));

    action("mnuOptionsKickPath")->trigger();
    QVERIFY(marks().empty());
    action("mnuOptionsKickPath")->trigger();
    QVERIFY(!marks().empty());

    click(Control::kick);
    QVERIFY(marks().empty()); // kicked: the ball shows the rest
}

void PracticeAidsTest::theAidIsNeverShownWithTheTimerOn()
{
    action("mnuOptionsKickPath")->trigger();
    startMatch(2, true);
    m_harness->queue({ 8, 2 });
    click(Control::bounce);
    m_harness->queue({ 3, 1 });
    click(Control::roll);
    click(Control::up1);
    click(Control::right2);
    QVERIFY(control(Control::kick)->isClickable());
    QVERIFY(marks().empty());
}

void PracticeAidsTest::theAidIsNeverShownOnTheComputersTurn()
{
    action("mnuOptionsKickPath")->trigger();
    startMatch(1, false);
    m_harness->queue({ 2, 8 });
    click(Control::bounce);
    QCOMPARE(state().player, 2);
    bool computerCouldKick = false;
    for (int tick = 0; tick < 400 && state().player == 2; ++tick) {
        m_harness->scheduler.advance(25);
        computerCouldKick = computerCouldKick || control(Control::kick)->isClickable();
        QVERIFY(marks().empty());
    }
    QVERIFY(computerCouldKick);
}

// After the roll of a practice match, H shows the strong computer's kick for the dice: its pads'
// arrows framed on the board. Nothing is pressed for the player; the hint goes with the kick.
void PracticeAidsTest::hShowsTheBestKickAndPlaysNothing()
{
    startMatch(2, false);
    m_harness->queue({ 8, 2 });
    click(Control::bounce);
    m_harness->queue({ 3, 1 });
    click(Control::roll);
    const MatchState before = state();
    QTest::keyClick(m_window, Qt::Key_H);
    const auto hinted = m_window->kickHint().hinted();
    QVERIFY(hinted);
    const KickTurn turn { before.ball, 1, { before.firstLegSteps, before.secondLegSteps },
        before.reverseKick };
    const WeighedKick best = bestKick(PositionValues::solved(), turn);
    QCOMPARE(hinted->dice, best.dice);
    QCOMPARE(hinted->directions.first, best.directions.first);
    QCOMPARE(hinted->directions.second, best.directions.second);
    QVERIFY(state() == before);
    for (Control arrow : padArrows)
        QVERIFY(control(arrow)->isVisible());

    // The frame around the first pad's arrow to press is drawn just outside it.
    QImage drawn(m_window->board().size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    m_window->kickHint().render(&drawn, {}, {}, QWidget::RenderFlags());
    const QRect arrow = control(padArrowFor(1, best.directions.first))->geometry();
    QVERIFY(qAlpha(drawn.pixel(arrow.center().x(), arrow.top() - 2)) != 0);

    click(padArrowFor(1, best.directions.first));
    click(padArrowFor(2, best.directions.second));
    click(Control::kick);
    QVERIFY(!m_window->kickHint().hinted());
}

void PracticeAidsTest::hHintsOnlyAHumansRolledPracticeTurn_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<bool>("rolled");
    QTest::newRow("the turn timer on") << 2 << true << true;
    QTest::newRow("before the roll") << 2 << false << false;
    QTest::newRow("the computer's turn") << 1 << false << false;
}

void PracticeAidsTest::hHintsOnlyAHumansRolledPracticeTurn()
{
    QFETCH(int, players);
    QFETCH(bool, timerOn);
    QFETCH(bool, rolled);
    startMatch(players, timerOn);
    // The bounce goes to Ann against Bob, and to the computer against it.
    m_harness->queue(
        players == 2 ? std::initializer_list<int> { 8, 2 } : std::initializer_list<int> { 2, 8 });
    click(Control::bounce);
    if (rolled) {
        m_harness->queue({ 3, 1 });
        click(Control::roll);
    }
    for (int tick = 0; tick < 40; ++tick) {
        QTest::keyClick(m_window, Qt::Key_H);
        QVERIFY(!m_window->kickHint().hinted());
        m_harness->scheduler.advance(25);
    }
}

void PracticeAidsTest::theAidsEntrySaysWhyTheTimerHidesIt()
{
    auto* entry = m_window->findChild<QAction*>("mnuOptionsKickPath");
    QVERIFY2(entry->toolTip().contains("with the timer on it stays hidden"),
        qPrintable(entry->toolTip()));
    // A menu keeps its entries' tool tips to itself unless told to show them.
    QVERIFY(qobject_cast<QMenu*>(entry->parent())->toolTipsVisible());
}

void PracticeAidsTest::aKickBackToItsOwnSquareIsRingedAroundTheBall()
{
    action("mnuOptionsKickPath")->trigger();
    startMatch(2, false);
    m_harness->queue({ 8, 2 });
    click(Control::bounce);
    m_harness->queue({ 3, 3 });
    click(Control::roll);
    click(Control::up1);
    click(Control::right2);
    const QRect elsewhere = m_window->kickPath().landingRing();
    // Elsewhere the ring stands on its square, as the ball would.
    QCOMPARE(elsewhere.topLeft(),
        m_window->board().shownSize().point(marks().back().x, marks().back().y));
    // A kick the flight's own rules bring back to the ball's own square, off an edge or a square.
    std::optional<KickAim> back;
    const Direction directions[]
        = { Direction::up, Direction::down, Direction::left, Direction::right };
    for (int first = 1; first <= 6 && !back; ++first)
        for (int second = 1; second <= 6 && !back; ++second)
            for (Direction one : directions)
                for (Direction two : directions) {
                    const KickAim aim { state().ball, first, second, one, two };
                    if (!back && kickPath(aim).back() == state().ball)
                        back = aim;
                }
    QVERIFY(back);
    state().firstLegSteps = back->firstDie;
    state().secondLegSteps = back->secondDie;
    state().firstDirection = back->first;
    state().secondDirection = back->second;
    QCOMPARE(marks().back(), state().ball);
    // The ball's picture covers its square: the ring stands around it, clear on every side.
    QVERIFY(control(Control::ball1)->isVisible());
    QVERIFY(m_window->kickPath().landingRing().contains(control(Control::ball1)->geometry(), true));
}

QTEST_MAIN(PracticeAidsTest)
#include "PracticeAidsTest.moc"
