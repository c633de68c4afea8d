// Guards File > Replays... on the real widgets, in virtual time: the kept matches listed newest
// first, a match played in the window shown again on the board as it was played, pause, next turn,
// the position and the speed, a board that takes no clicks or keys and a match in play that waits
// meanwhile, the board given back by closing or by File > New, nothing under Save/ written, the
// window's keys, a replay that does not reproduce its match refused in one sentence, and Analyse:
// the chance to win charted, the totals, the costliest kicks, and the replay gone to one of them.

#include "ui/windows/ReplaysWindow.h"
#include "MainWindowHarness.h"
#include "game/ReplayPlayback.h"
#include "save/ReplayFiles.h"
#include "ui/board/KickPathOverlay.h"
#include "ui/board/PossessionFrame.h"
#include "ui/windows/AnalysisWindow.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTreeWidget>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

using namespace zorbel;

namespace {
constexpr Control clickable[] = { Control::bounce, Control::roll, Control::swap, Control::kick,
    Control::up1, Control::down1, Control::lefty1, Control::right1, Control::up2, Control::down2,
    Control::lefty2, Control::right2 };

// What the board shows of every control: text, shown, enabled and place; and the open notices.
using BoardPicture = std::vector<std::tuple<QString, bool, bool, QPoint>>;

// Every file under the folder with its bytes.
std::map<std::string, std::string> filesWithBytes(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        files[std::filesystem::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}
} // namespace

class ReplaysWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_harness = std::make_unique<testing::MainWindowHarness>(); }
    void cleanup() { m_harness.reset(); }

    void theKeptMatchesAreListedNewestFirst();
    void aMatchPlayedInTheWindowPlaysAgainOnTheBoardAndWritesNothing();
    void pauseNextTurnPositionAndSpeed();
    void aMatchInPlayWaitsAndComesBackWhenTheReplayCloses();
    void fileNewGivesTheBoardBack();
    void theBoardTakesNoClicksOrKeysDuringAReplay();
    void theHintToBeginStaysUntilAMatchOfThisGameBegins();
    void aNoticePutAwayStaysAwayAfterAReplay();
    void theWindowsKeys();
    void atTwiceTheSizeItNeverCoversTheBoard();
    void aReplayThatDoesNotReproduceItsMatchIsRefusedInOneSentence();
    void analyseChartsTheChanceAndGoesToACostlyKick();
    void theAnalysisLeavesTheBoardInView();
    void theAnalysisWindowsKeysAndNames();
    void theEndNoticeOffersTheAnalysisOfTheMatchJustKept();

private:
    MainWindow& window() { return m_harness->window; }
    const SaveFolder& save() { return window().game().saveFolder(); }
    BoardControl* control(Control c) { return window().board().control(c); }

    // A click on one of the controls the board offers, chosen at random, or a wait.
    void playOneStep(std::mt19937_64& choices);
    // A match of 1-minute quarters played to its end in the window by such steps; its replay is
    // kept.
    void playAMatchToItsEnd(int players, bool timerOn, std::uint64_t seed);
    ReplaysWindow* openReplays()
    {
        return static_cast<ReplaysWindow*>(
            m_harness->openActive("mnuFileReplays", GameWindow::replays));
    }
    BoardPicture boardPicture();
    // Analyse clicked on the replay chosen: the window it opens.
    AnalysisWindow* analyse(ReplaysWindow& replays)
    {
        QTest::mouseClick(replays.findChild<QPushButton*>("Analyse"), Qt::LeftButton);
        auto* analysis = replays.findChild<AnalysisWindow*>("FormAnalysis");
        if (analysis && !QTest::qWaitFor([analysis] { return analysis->isActiveWindow(); }))
            qWarning("the analysis did not become active");
        return analysis;
    }
    QString text(Control label) { return control(label)->text(); }
    // The final score as the score panels show it, as the list writes it.
    QString shownFinalScore();

    std::unique_ptr<testing::MainWindowHarness> m_harness;
};

void ReplaysWindowTest::playOneStep(std::mt19937_64& choices)
{
    std::vector<Control> offered;
    for (Control c : clickable) {
        if (control(c)->isClickable() && control(c)->isVisible())
            offered.push_back(c);
    }
    if (offered.empty() || choices() % 4 == 0)
        m_harness->scheduler.advance(1 + static_cast<Millis>(choices() % 700));
    else
        QTest::mouseClick(control(offered[choices() % offered.size()]), Qt::LeftButton);
}

void ReplaysWindowTest::playAMatchToItsEnd(int players, bool timerOn, std::uint64_t seed)
{
    std::mt19937_64 choices(seed);
    const SavedSetup setup { players == 1, players == 2, "Ann", players == 1 ? "Computer" : "Bob",
        "1 minute", timerOn, !timerOn };
    const auto previous = window().game().lastReplay();
    QVERIFY(window().game().start(setup, 8).started());
    for (int step = 0; step < 20000 && window().game().lastReplay() == previous; ++step)
        playOneStep(choices);
    QVERIFY(window().game().lastReplay() != previous);
    QVERIFY(!window().game().saveProblem());
    // The end notice's applause and the last celebration are over.
    m_harness->scheduler.advance(60000);
    window().activated();
}

BoardPicture ReplaysWindowTest::boardPicture()
{
    BoardPicture picture;
    for (int i = 0; i < controlCount; ++i) {
        const BoardControl* shown = control(static_cast<Control>(i));
        picture.emplace_back(shown->text(), shown->isVisible(), shown->isClickable(), shown->pos());
    }
    for (const Notice notice : allNotices)
        picture.emplace_back(QString(noticeName(notice).data()),
            window().view().openNotice(notice) != nullptr, false, QPoint());
    return picture;
}

QString ReplaysWindowTest::shownFinalScore()
{
    // Goals and behinds summed over the quarters' rows, the points of the last.
    auto sum = [this](std::initializer_list<Control> rows) {
        int total = 0;
        for (Control row : rows)
            total += text(row).toInt();
        return QString::number(total);
    };
    return sum({ Control::g1a, Control::g1b, Control::g1c, Control::g1 }) + "."
        + sum({ Control::b1a, Control::b1b, Control::b1c, Control::b1 }) + " (" + text(Control::t1)
        + ") to " + sum({ Control::g2a, Control::g2b, Control::g2c, Control::g2 }) + "."
        + sum({ Control::b2a, Control::b2b, Control::b2c, Control::b2 }) + " (" + text(Control::t2)
        + ")";
}

void ReplaysWindowTest::theKeptMatchesAreListedNewestFirst()
{
    playAMatchToItsEnd(2, true, 1);
    const QString firstScore = shownFinalScore();
    QVERIFY(firstScore != "0.0 (0) to 0.0 (0)");
    const QString keptAt = QString::fromStdString(keptReplays(save()).front()).left(16);
    // A second match, kept under a later stamp, and a file that is not a replay.
    playAMatchToItsEnd(1, false, 2);
    const QString secondScore = shownFinalScore();
    const std::vector<std::string> kept = keptReplays(save());
    QCOMPARE(kept.size(), 2u);
    const auto second = std::ranges::find_if(
        kept, [](const std::string& name) { return name.ends_with("Ann v Computer.zs"); });
    // The time a replay records that it was kept orders the list, whatever its name says.
    std::string secondText = filesWithBytes(save().replaysFolder())[*second];
    const auto keptLine = secondText.find("# kept ");
    secondText.replace(
        keptLine, secondText.find('\r', keptLine) - keptLine, "# kept 2099-12-31 23-59-00");
    std::ofstream(save().replaysFolder() / *second, std::ios::binary | std::ios::trunc)
        << secondText;
    std::ofstream(save().replaysFolder() / "2026-12-01 10-00-00 Old v Match.zs") << "not a replay";

    auto* replays = openReplays();
    auto* list = replays->findChild<QTreeWidget*>("ReplayList");
    QCOMPARE(list->topLevelItemCount(), 3);
    const QStringList expected[] = {
        { "2099-12-31 23:59", "Ann v Computer", secondScore, "1 minute" },
        { QString(keptAt).replace(13, 1, ':'), "Ann v Bob", firstScore, "1 minute" },
        { "2026-12-01 10:00", "2026-12-01 10-00-00 Old v Match.zs", "", "" },
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            QCOMPARE(list->topLevelItem(row)->text(column), expected[row][column]);
    }
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
}

void ReplaysWindowTest::aMatchPlayedInTheWindowPlaysAgainOnTheBoardAndWritesNothing()
{
    playAMatchToItsEnd(2, true, 3);
    const BoardPicture ended = boardPicture();
    const auto before = filesWithBytes(save().root());

    auto* replays = openReplays();
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    const ReplayPlayback* playback = replays->playback();
    QVERIFY(playback);
    QVERIFY(window().replayOnBoard().banner()->isVisible());
    QCOMPARE(window().replayOnBoard().banner()->text(), QString("Replay"));
    QCOMPARE(replays->windowTitle(), QString("Replay: Ann v Bob"));
    QCOMPARE(text(Control::p1), QString("Ann"));
    QCOMPARE(text(Control::t1), QString("0"));

    // Played to its end at 8x, the board ends as the match did, every control and notice alike.
    replays->findChild<QComboBox*>("Speed")->setCurrentIndex(3);
    m_harness->scheduler.advance(playback->length() / 8 + 1000);
    QVERIFY(playback->atEnd());
    QVERIFY(window().view().openNotice(Notice::FormEnd));
    window().view().closeNotice(Notice::FormEnd);
    for (std::size_t i = 0; i < ended.size(); ++i)
        QCOMPARE(boardPicture()[i], ended[i]);
    // Seeking back to the start and on to the end again shows the same.
    auto* position = replays->findChild<QSlider*>("Position");
    position->setValue(0);
    QCOMPARE(text(Control::t1), QString("0"));
    // What is drawn over the board follows the match played anew, not the one played before.
    position->setValue(position->maximum() / 2);
    const MatchState& halfway = playback->match().state();
    QCOMPARE(window().possession().litPanel(),
        control(Control::bounce)->isVisible() ? 0 : halfway.player);
    position->setValue(position->maximum());
    QVERIFY(window().view().openNotice(Notice::FormEnd));

    replays->close();
    QVERIFY(!window().replayOnBoard().banner());
    QCOMPARE(filesWithBytes(save().root()), before);
}

void ReplaysWindowTest::pauseNextTurnPositionAndSpeed()
{
    playAMatchToItsEnd(1, false, 4);
    auto* replays = openReplays();
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    const ReplayPlayback& playback = *replays->playback();
    auto* pause = replays->findChild<QPushButton*>("Pause");
    auto* time = replays->findChild<QLabel*>("Time");
    QCOMPARE(pause->text(), QString("&Pause"));

    // At 1x the replay keeps time with the game's clock, to the quarter second it wakes at least
    // every; at 4x it runs four times as fast.
    auto keepsTime = [&](Millis expected, Millis slack) {
        QVERIFY2(playback.position() <= expected && playback.position() >= expected - slack,
            qPrintable(QString::number(playback.position())));
    };
    m_harness->scheduler.advance(3000);
    keepsTime(3000, 250);
    replays->findChild<QComboBox*>("Speed")->setCurrentIndex(2);
    // The change of speed plays on to the game's clock at the old speed first.
    QCOMPARE(playback.position(), 3000);
    m_harness->scheduler.advance(3000);
    keepsTime(3000 + 4 * 3000, 4 * 250);
    const Millis length = playback.length();
    QCOMPARE(time->text(),
        QString("0:%1 / %2:%3")
            .arg(playback.position() / 1000, 2, 10, QChar('0'))
            .arg(length / 60000)
            .arg(length / 1000 % 60, 2, 10, QChar('0')));

    const Millis paused = playback.position();
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(pause->text(), QString("&Play"));
    m_harness->scheduler.advance(5000);
    QCOMPARE(playback.position(), paused);

    // Next Turn stops where the next kick's ball has come to rest.
    auto* nextTurn = replays->findChild<QPushButton*>("NextTurn");
    Millis last = playback.position();
    for (int turn = 0; turn < 3; ++turn) {
        QTest::mouseClick(nextTurn, Qt::LeftButton);
        QVERIFY(playback.position() > last);
        QVERIFY(!playback.match().timers().flightTimer.running());
        last = playback.position();
    }
    QCOMPARE(replays->findChild<QSlider*>("Position")->value(), static_cast<int>(last));

    // Paused at the end, Play starts it again from the start.
    replays->findChild<QSlider*>("Position")->setValue(static_cast<int>(playback.length()));
    QVERIFY(playback.atEnd());
    QVERIFY(!nextTurn->isEnabled());
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(playback.position(), 0);
    QCOMPARE(pause->text(), QString("&Pause"));
}

void ReplaysWindowTest::aMatchInPlayWaitsAndComesBackWhenTheReplayCloses()
{
    playAMatchToItsEnd(2, false, 5);
    // A match in play, its clock running and a player aiming a kick.
    QVERIFY(window()
                .game()
                .start({ false, true, "Cat", "Dan", "2 minutes", true, false }, 8)
                .started());
    QTest::mouseClick(control(Control::bounce), Qt::LeftButton);
    m_harness->scheduler.advance(3000);
    QTest::mouseClick(control(Control::roll), Qt::LeftButton);
    m_harness->scheduler.advance(1500);
    const BoardPicture inPlay = boardPicture();
    const MatchState state = window().game().match().state();

    auto* replays = openReplays();
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    QCOMPARE(text(Control::p1), QString("Ann"));
    m_harness->scheduler.advance(20000);
    QVERIFY(window().game().match().state() == state);
    replays->close();

    QCOMPARE(boardPicture(), inPlay);
    QCOMPARE(text(Control::p1), QString("Cat"));
    // From one replay straight to another, the match in play stays aside between them.
    replays = openReplays();
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    QTest::mouseClick(replays->findChild<QPushButton*>("List"), Qt::LeftButton);
    const MatchState aside = window().game().match().state();
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    QCOMPARE(text(Control::p1), QString("Ann"));
    QVERIFY(window().game().match().state() == aside);
    replays->close();
    QCOMPARE(boardPicture(), inPlay);
    // Its clock goes on from where it stood.
    m_harness->scheduler.advance(2000);
    QVERIFY(window().game().match().state().secondsGoneInQuarter > state.secondsGoneInQuarter);
}

void ReplaysWindowTest::fileNewGivesTheBoardBack()
{
    playAMatchToItsEnd(2, false, 6);
    const BoardPicture ended = boardPicture();
    auto* replays = openReplays();
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    m_harness->scheduler.advance(10000);
    QVERIFY(boardPicture() != ended);
    window().findChild<QAction*>("mnuFileNew")->trigger();
    QVERIFY(!window().window(GameWindow::replays));
    QVERIFY(window().window(GameWindow::newGame));
    QVERIFY(!window().replayOnBoard().shown());
    QCOMPARE(boardPicture(), ended);
}

void ReplaysWindowTest::theBoardTakesNoClicksOrKeysDuringAReplay()
{
    playAMatchToItsEnd(2, false, 7);
    // A match in play waiting for its centre bounce, which would take a click or the B key.
    QVERIFY(window()
                .game()
                .start({ false, true, "Cat", "Dan", "2 minutes", false, true }, 8)
                .started());
    const MatchState waiting = window().game().match().state();
    auto* replays = openReplays();
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    replays->findChild<QPushButton*>("Pause")->click();
    const MatchState replayed = replays->playback()->match().state();
    for (Control c : clickable)
        control(c)->setClickable(true); // even a control that looks usable takes nothing
    for (Control c : clickable)
        QTest::mouseClick(control(c), Qt::LeftButton);
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    for (Qt::Key key : { Qt::Key_B, Qt::Key_Space, Qt::Key_Up, Qt::Key_Return })
        QTest::keyClick(&window(), key);
    // Neither the replay's match nor the one put aside took any of them.
    QVERIFY(replays->playback()->match().state() == replayed);
    replays->close();
    QVERIFY(window().game().match().state() == waiting);
}

void ReplaysWindowTest::theHintToBeginStaysUntilAMatchOfThisGameBegins()
{
    // A game where no match has begun yet, keeping a replay played in another.
    auto unplayed = std::make_unique<testing::MainWindowHarness>();
    playAMatchToItsEnd(2, false, 10);
    const auto replays = unplayed->window.game().saveFolder().replaysFolder();
    std::filesystem::create_directories(replays);
    std::filesystem::copy(save().replaysFolder() / keptReplays(save()).front(), replays);
    std::swap(m_harness, unplayed);
    unplayed.reset();
    const QString hint = control(Control::bounce)->toolTip();
    QVERIFY(hint.endsWith(": File > New (Ctrl+N) starts a match"));

    auto* watching = openReplays();
    QTest::mouseClick(watching->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    // The replay's match waits for its first bounce, as a match that has begun does.
    QVERIFY(control(Control::bounce)->isClickable());
    m_harness->scheduler.advance(20000);
    watching->close();
    QCOMPARE(control(Control::bounce)->toolTip(), hint);
}

void ReplaysWindowTest::aNoticePutAwayStaysAwayAfterAReplay()
{
    playAMatchToItsEnd(2, false, 11);
    // The replays window open beside a match in play, played to its first quarter break, whose
    // notice the player clicks away before watching.
    QVERIFY(
        window().game().start({ false, true, "Cat", "Dan", "1 minute", false, true }, 8).started());
    std::mt19937_64 choices(11);
    auto* replays = openReplays();
    for (int step = 0; step < 20000 && !window().view().openNotice(Notice::Form1st); ++step)
        playOneStep(choices);
    QWidget* quarterBreak = window().view().openNotice(Notice::Form1st);
    QVERIFY(quarterBreak);
    QTest::mouseClick(quarterBreak, Qt::LeftButton);
    QVERIFY(!window().view().openNotice(Notice::Form1st));

    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    replays->close();
    QVERIFY(!window().view().openNotice(Notice::Form1st));
}

void ReplaysWindowTest::theWindowsKeys()
{
    playAMatchToItsEnd(2, false, 8);
    auto* replays = openReplays();
    QCOMPARE(QApplication::focusWidget(), replays->findChild<QTreeWidget*>("ReplayList"));
    // Enter on the list watches the replay chosen.
    QTest::keyClick(replays->findChild<QTreeWidget*>("ReplayList"), Qt::Key_Return);
    QVERIFY(replays->playback());
    // The list folds away while the replay plays, and Tab goes through the controls that play it.
    QVERIFY(!replays->findChild<QTreeWidget*>("ReplayList")->isVisible());
    QCOMPARE(QApplication::focusWidget(), replays->findChild<QPushButton*>("Pause"));
    QStringList reached;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    reached.sort();
    QCOMPARE(reached, QStringList({ "Exit", "List", "NextTurn", "Pause", "Position", "Speed" }));
    // Enter on the slider or the speed box leaves the replay where it is.
    m_harness->scheduler.advance(5000);
    const Millis position = replays->playback()->position();
    for (const char* name : { "Position", "Speed" }) {
        replays->findChild<QWidget*>(name)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(replays->playback()->position(), position);
    }
    // Enter presses the button with the focus; List shows the list again, the replay playing on.
    replays->findChild<QPushButton*>("Pause")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!replays->driver().playing());
    replays->findChild<QPushButton*>("List")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(replays->findChild<QTreeWidget*>("ReplayList")->isVisible());
    QVERIFY(replays->playback());
    // Escape closes the window and gives the board back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window().window(GameWindow::replays));
    QVERIFY(!window().replayOnBoard().shown());
}

void ReplaysWindowTest::aReplayThatDoesNotReproduceItsMatchIsRefusedInOneSentence()
{
    playAMatchToItsEnd(2, false, 9);
    const BoardPicture ended = boardPicture();
    const auto file = save().replaysFolder() / keptReplays(save()).front();
    std::string text = filesWithBytes(save().replaysFolder()).begin()->second;
    const auto score = text.find("expect t1 ");
    text.insert(score + 10, "1"); // a final score the match never reached
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    auto* replays = openReplays();
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    QVERIFY(!replays->playback());
    QCOMPARE(replays->findChild<QLabel*>("ReplayNote")->text(),
        QString::fromStdString(
            "The replay " + save().shown(file) + " does not reproduce its match."));
    QCOMPARE(boardPicture(), ended);
}

// At 2 x on a large screen the list has no room under the board or beside it where the board
// stands: the board moves to the screen's edge to make it. The bar that plays a replay stands under
// the board. Neither ever covers the board, nor leaves the screen.
void ReplaysWindowTest::atTwiceTheSizeItNeverCoversTheBoard()
{
    const QRect screen = window().screen()->availableGeometry();
    if (screen.width() < 2560 || screen.height() < 1600)
        QSKIP("needs a screen of 2560 x 1600, which its own test run gives it");
    playAMatchToItsEnd(2, false, 4);
    window().findChild<QAction*>("mnuOptionsScreenSize200")->trigger();
    auto* replays = openReplays();
    const auto apart = [&] {
        const QRect board = window().frameGeometry();
        const QRect placed = replays->frameGeometry();
        return !placed.intersects(board) && screen.contains(placed) && screen.contains(board);
    };
    QTRY_VERIFY(apart());
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    QTRY_VERIFY(replays->findChild<QTreeWidget*>("ReplayList")->isHidden());
    QTRY_VERIFY(apart());
    QCOMPARE(replays->frameGeometry().top(), window().frameGeometry().bottom() + 1 + 4 * 2);
    QTest::mouseClick(replays->findChild<QPushButton*>("List"), Qt::LeftButton);
    QTRY_VERIFY(apart());
}

void ReplaysWindowTest::theAnalysisLeavesTheBoardInView()
{
    const QRect screen = window().screen()->availableGeometry();
    if (screen.width() < 2560 || screen.height() < 1600)
        QSKIP("needs a screen of 2560 x 1600, which its own test run gives it");
    playAMatchToItsEnd(1, false, 4);
    AnalysisWindow* analysis = analyse(*openReplays());
    QVERIFY(analysis);
    QTRY_VERIFY(!analysis->frameGeometry().intersects(window().frameGeometry()));
    QVERIFY(screen.contains(analysis->frameGeometry()));
}

void ReplaysWindowTest::analyseChartsTheChanceAndGoesToACostlyKick()
{
    playAMatchToItsEnd(1, false, 4);
    auto* replays = openReplays();
    AnalysisWindow* analysis = analyse(*replays);
    QVERIFY(analysis);
    QVERIFY(analysis->isVisible());
    const MatchAnalysis& weighed = analysis->analysis();
    QVERIFY(weighed.kicks.size() > 10);
    // The chart's curve has a point at the start, after every kick and at the end.
    auto* chart = analysis->findChild<QChartView*>("ChanceChart");
    auto* curve = static_cast<QLineSeries*>(chart->chart()->series().front());
    QCOMPARE(curve->count(), static_cast<int>(weighed.kicks.size()) + 2);
    QCOMPARE(curve->at(0), QPointF(0, 50));
    // The totals, a line a player.
    const QString totals = analysis->findChild<QLabel*>("Totals")->text();
    QVERIFY2(totals.startsWith(QString("Ann: %1 kicks, %2 points given away")
                                   .arg(weighed.totals[0].kicks)
                                   .arg(weighed.totals[0].givenAway, 0, 'f', 1)),
        qPrintable(totals));
    QVERIFY(totals.contains(QString("\nComputer: %1 kicks").arg(weighed.totals[1].kicks)));
    // The costliest kicks, at most five a player, the costliest first.
    auto* costliest = analysis->findChild<QTreeWidget*>("CostliestKicks");
    const int rows = costliest->topLevelItemCount();
    QCOMPARE(rows, static_cast<int>(weighed.costliest[0].size() + weighed.costliest[1].size()));
    QVERIFY(rows > 0 && rows <= 10);
    const ReviewedKick& costliestKick = weighed.kicks[weighed.costliest[0].front()];
    QCOMPARE(costliest->topLevelItem(0)->text(3),
        QString::fromStdString(kickLegs(costliestKick.chosen)));
    // Choosing a kick shows it beside the best, and Go to Kick stands the replay just before it.
    QTest::mouseClick(costliest->viewport(), Qt::LeftButton, {},
        costliest->visualItemRect(costliest->topLevelItem(0)).center());
    QVERIFY(analysis->findChild<QLabel*>("ChosenKick")
                ->text()
                .contains(QString::fromStdString(kickLegs(costliestKick.chosen))));
    QVERIFY(analysis->findChild<QLabel*>("BestKick")
                ->text()
                .contains(QString::fromStdString(kickLegs(costliestKick.best))));
    QTest::mouseClick(analysis->findChild<QPushButton*>("GoToKick"), Qt::LeftButton);
    QVERIFY(replays->playback());
    QCOMPARE(replays->playback()->position(), costliestKick.at - 1);
    QVERIFY(!replays->driver().playing());
    QVERIFY(window().replayOnBoard().shown());
    // The ball has not left the foot yet.
    QVERIFY(!replays->playback()->match().timers().flightTimer.running());
}

void ReplaysWindowTest::theAnalysisWindowsKeysAndNames()
{
    playAMatchToItsEnd(2, false, 5);
    auto* replays = openReplays();
    AnalysisWindow* analysis = analyse(*replays);
    QVERIFY(analysis);
    // Every control has a name a screen reader says; the chart has a summary in words too.
    auto* chart = analysis->findChild<QChartView*>("ChanceChart");
    QCOMPARE(chart->accessibleName(), QString("Ann's chance to win through the match"));
    QVERIFY(chart->accessibleDescription().startsWith("Ann's chance to win began at 50 %"));
    QCOMPARE(analysis->findChild<QLabel*>("ChanceSummary")->text(), chart->accessibleDescription());
    for (const char* name : { "CostliestKicks", "ChosenKick", "BestKick", "Totals" })
        QVERIFY2(!analysis->findChild<QWidget*>(name)->accessibleName().isEmpty(), name);
    // The list has the focus; Enter goes to the kick chosen, Tab reaches the buttons.
    auto* costliest = analysis->findChild<QTreeWidget*>("CostliestKicks");
    QCOMPARE(QApplication::focusWidget(), costliest);
    QTest::keyClick(costliest, Qt::Key_Return);
    QVERIFY(replays->playback());
    const std::size_t first = analysis->analysis().costliest[0].front();
    QCOMPARE(replays->playback()->position(), analysis->analysis().kicks[first].at - 1);
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(
        reached.contains("GoToKick") && reached.contains("Close"), qPrintable(reached.join(' ')));
    // Escape closes the analysis and leaves the replays window open.
    const QPointer<AnalysisWindow> closing = analysis;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);
    QVERIFY(window().window(GameWindow::replays));
}

void ReplaysWindowTest::theEndNoticeOffersTheAnalysisOfTheMatchJustKept()
{
    playAMatchToItsEnd(2, false, 6);
    // Another match, its end notice left open over the board.
    std::mt19937_64 choices(7);
    QVERIFY(window()
                .game()
                .start({ true, false, "Ann", "Computer", "1 minute", false, true }, 8)
                .started());
    const auto previous = window().game().lastReplay();
    for (int step = 0; step < 20000 && window().game().lastReplay() == previous; ++step)
        playOneStep(choices);
    NoticeWindow* endNotice = window().view().openNotice(Notice::FormEnd);
    QVERIFY(endNotice);
    auto* analyse = endNotice->findChild<QPushButton*>("Analyse");
    QVERIFY(analyse);
    QCOMPARE(analyse->accessibleName(), QString("Analyse this match"));
    QVERIFY(endNotice->rect().contains(analyse->geometry()));
    QTest::mouseClick(analyse, Qt::LeftButton);
    QVERIFY(!window().view().openNotice(Notice::FormEnd));
    auto* replays = static_cast<ReplaysWindow*>(window().window(GameWindow::replays));
    QVERIFY(replays);
    auto* analysis = replays->findChild<AnalysisWindow*>("FormAnalysis");
    QVERIFY(analysis);
    // The match just kept, not the one before it.
    QCOMPARE(analysis->windowTitle(), QString("Analysis: Ann v Computer"));
    // A replay's end notice offers nothing: its match is no match just kept.
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    replays->findChild<QSlider*>("Position")
        ->setValue(static_cast<int>(replays->playback()->length()));
    NoticeWindow* replayEnd = window().view().openNotice(Notice::FormEnd);
    QVERIFY(replayEnd);
    QVERIFY(!replayEnd->findChild<QPushButton*>("Analyse"));
}

QTEST_MAIN(ReplaysWindowTest)
#include "ReplaysWindowTest.moc"
