// Guards the main window on the real widgets, in virtual time: the idle board, a match played by
// clicking the board, the goal and quarter-break notices, the activation rule and the menu.

#include "LastSecond.h"
#include "MainWindowHarness.h"
#include "ui/board/GoalArrows.h"
#include "ui/board/PossessionFrame.h"
#include "ui/main/MainMenu.h"
#include "ui/platform/AudioModuleChannel.h"
#include "ui/widgets/FittedText.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/widgets/ShownSize.h"
#include "ui/widgets/ToolWindowFrame.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/StartWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace zorbel;

// Drives the main window through simulated clicks, keys and menu actions, and checks what the
// board, notices, menus and sound then show. Before each test a harness supplies a window with its
// own save folder, scheduler, random numbers and audio channel. A test that plays first queues the
// numbers the match will draw, then clicks the controls that use them, and finally advances the
// virtual clock, which stands still between calls. Several tests write the match state directly to
// reach a late situation without playing up to it. Windows that close through the event loop are
// awaited with the QTRY macros, while results due at once are checked plainly.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void thePanelOfThePlayerInPossessionIsLit();
    void aUsableControlLightsUpUnderThePointer();
    // Qt Test recognises init and cleanup by name and runs them around each test function, and
    // around each data row of a data-driven one, so no test inherits a match or an open window
    // from another.
    void init();
    void cleanup();
    void startsUpIdle();
    void aMatchIsPlayedByClickingTheBoard();
    void eachSidesGoalIsShownBesideItsName();
    void aGoalShowsTheScorersName();
    // Qt Test pairs this slot with the test of the same name by its _data suffix. It runs first
    // and fills the table, then the test runs once for each row.
    void aNameStaysInsideItsBox_data();
    void aNameStaysInsideItsBox();
    void aSaveProblemShowsWholeOnTheEndNotice();
    void aQuarterBreakShowsItsNoticeAndFrozenRow();
    void activationClosesNoticesAndAboutButNotOtherWindows();
    void aboutShowsItsTextAndClosesWithEscape();
    void eachToolWindowAsksForExactlyItsButtons_data();
    void eachToolWindowAsksForExactlyItsButtons();
    void menuMatchesItsTable();
    void everyEntryHasALetterOfItsOwn();
    void ctrlPOpensTheReplays();
    void aClickOnABackgroundLeavesTheCheckMarkOnDefault();
    void exitStopsTheSound();
    void theStartUpWindowTellsWhatTheGameIs();
    void theSoundModuleWaitsForTheBoardsFirstFrame();

private:
    BoardControl* control(Control c) { return m_window->board().control(c); }
    // The press and release go straight to the widget at its centre, so the real pointer's place
    // doesn't matter. Whether the click has an effect is decided by the control and the match.
    void click(Control c) { QTest::mouseClick(control(c), Qt::LeftButton); }
    void startTwoPlayerMatch(int minutes = 1);
    // Sends the enter event straight to the control and no leave event to the one pointed at
    // before. A control therefore stays lit until a test sends it QEvent::Leave itself.
    void pointAt(Control c)
    {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(control(c), &enter);
    }
    // Values are drawn in the order given, so they must be queued before the click that uses them.
    void queue(std::initializer_list<int> values) { m_harness->queue(values); }

    // Owns the window, scheduler and audio channel that the three raw pointers below refer to.
    // Those pointers are valid from init to cleanup and must never be deleted.
    std::unique_ptr<testing::MainWindowHarness> m_harness;
    MainWindow* m_window = nullptr;
    VirtualScheduler* m_scheduler = nullptr;
    testing::FakeAudioChannel* m_audio = nullptr;
};

void MainWindowTest::init()
{
    m_harness = std::make_unique<testing::MainWindowHarness>();
    m_window = &m_harness->window;
    m_scheduler = &m_harness->scheduler;
    m_audio = &m_harness->audio;
}

void MainWindowTest::cleanup()
{
    // Destroys the window and its surroundings even after a failed test. The raw pointers dangle
    // from here until the next init sets them again.
    m_harness.reset();
}

// Starts a match between Ann and Bob through the game itself, without the New Game dialog. A
// failed check in here returns from this helper alone: the calling test is marked as failed but
// runs on.
void MainWindowTest::startTwoPlayerMatch(int minutes)
{
    // The length is passed as text, with a singular for one: 1 gives "1 minute" and 2 gives "2
    // minutes".
    const QString length = minutes == 1 ? "1 minute" : QString("%1 minutes").arg(minutes);
    QVERIFY(m_window->game()
                .start({ false, true, "Ann", "Bob", length.toStdString(), false, true }, 10)
                .started());
}

void MainWindowTest::startsUpIdle()
{
    // Its first activation has set the caption.
    QCOMPARE(m_window->windowTitle(), QString(" Zorbel"));
    QCOMPARE(m_window->sound().lastStarted(), Sound::startUpTune);
    QVERIFY(std::filesystem::exists(m_harness->folder.path() / "Save" / "Game" / "High"));
    QVERIFY(control(Control::bounce)->isVisible());
    // With no match started, neither the visible bounce nor the roll may begin play, so the player
    // stays 0 and the ball stays hidden.
    click(Control::bounce);
    click(Control::roll);
    QCOMPARE(m_window->game().match().state().player, 0);
    QVERIFY(!control(Control::ball1)->isVisible());
    QCOMPARE(control(Control::min)->text(), QString("0"));
}

void MainWindowTest::thePanelOfThePlayerInPossessionIsLit()
{
    PossessionFrame& possession = m_window->possession();
    QCOMPARE(possession.litPanel(), 0); // idle
    startTwoPlayerMatch();
    QCOMPARE(possession.litPanel(), 0); // the ball waits for the bounce
    queue({ 8, 2 });
    click(Control::bounce);
    QCOMPARE(possession.litPanel(), 1);
    // The player is changed in the state with no redraw requested, so the lit panel has to follow
    // the state itself.
    m_window->game().match().context().state.player = 2;
    QCOMPARE(possession.litPanel(), 2);
    // Runs the match out through the helper, whose result must be checked: if the last second was
    // not played, the panel check after it would say nothing about the end of a match.
    QVERIFY(testing::playLastSecond(m_window->game().match().context(), *m_scheduler));
    QCOMPARE(possession.litPanel(), 0); // the match is over
}

void MainWindowTest::aUsableControlLightsUpUnderThePointer()
{
    startTwoPlayerMatch();
    pointAt(Control::bounce);
    QVERIFY(control(Control::bounce)->isLit());
    pointAt(Control::roll); // shown, but no use before the bounce
    QVERIFY(!control(Control::roll)->isLit());
    pointAt(Control::p1); // a name is never used
    QVERIFY(!control(Control::p1)->isLit());
    QEvent leave(QEvent::Leave);
    // Bounce is still lit from the first pointAt, because pointing at other controls sent it no
    // leave event. This makes the check after it a real change from lit to unlit.
    QApplication::sendEvent(control(Control::bounce), &leave);
    QVERIFY(!control(Control::bounce)->isLit());
}

void MainWindowTest::aMatchIsPlayedByClickingTheBoard()
{
    startTwoPlayerMatch();
    QCOMPARE(control(Control::p1)->text(), QString("Ann"));
    queue({ 8, 2 });
    click(Control::bounce);
    QCOMPARE(m_window->game().match().state().player, 1);
    QVERIFY(!control(Control::bounce)->isVisible());
    QCOMPARE(control(Control::arrow)->text(), QString("<"));

    // Before the roll the pads and the kick take no clicks.
    click(Control::up1);
    click(Control::kick);
    QCOMPARE(m_window->game().match().state().firstPadClicks, 0);
    QVERIFY(control(Control::up1)->isVisible());

    queue({ 2, 1 });
    click(Control::roll);
    QCOMPARE(control(Control::die1)->text(), QString("2"));
    // These two numbers are bait. A second throw would use them up, so finding the queue not empty
    // after the click shows that the roll was refused.
    queue({ 6, 6 });
    click(Control::roll); // rolled already: no second throw
    QVERIFY(!m_harness->random.empty());
    click(Control::lefty1);
    QVERIFY(!control(Control::lefty1)->isVisible());
    click(Control::up2);
    click(Control::kick);
    m_scheduler->advance(1);
    // The ball's picture follows the flight, one square a tick.
    QCOMPARE(control(Control::ball1)->pos(), QPoint(4205 / 15, 3850 / 15 + 1));
    m_scheduler->advance(500);
    QCOMPARE(m_window->game().match().state().ball, (Square { 3800, 3445 }));
    // The same conversion for the square where the ball came to rest: 3800 / 15 gives 253, and
    // 3445 / 15 gives 229, plus 1 makes 230. State and picture are checked apart, since either
    // could lag behind the other.
    QCOMPARE(control(Control::ball1)->pos(), QPoint(253, 230));
    QCOMPARE(m_window->game().match().state().player, 2);
    QCOMPARE(control(Control::arrow)->text(), QString(">"));
}

// A small arrow beside each name points at the goal that player kicks at, drawn over nothing a
// control holds; the turn arrow's tool tip says whose turn it is and where that player kicks.
void MainWindowTest::eachSidesGoalIsShownBesideItsName()
{
    // The image starts out fully transparent and has the board's size, so any pixel with some
    // alpha was painted by the arrows, and control geometries can be used on it as they are.
    QImage drawn(m_window->board().size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    // The arrows alone, without the window's background.
    m_window->goalArrows().render(&drawn, {}, {}, QWidget::RenderFlags());
    // Tells whether any pixel of the area is painted. QRect's right and bottom are the last column
    // and row inside it, hence the <= in both loops. Pixels outside the image are skipped, because
    // an area may reach past its edge: the strip to the right of p2 ends at x = drawn.width(), one
    // beyond the last column.
    const auto paintedIn = [&drawn](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (drawn.rect().contains(x, y) && qAlpha(drawn.pixel(x, y)) != 0)
                    return true;
            }
        }
        return false;
    };
    const QRect p1 = control(Control::p1)->geometry();
    const QRect p2 = control(Control::p2)->geometry();
    QVERIFY(paintedIn(QRect(0, p1.top(), p1.left(), p1.height())));
    QVERIFY(paintedIn(QRect(p2.right() + 1, p2.top(), drawn.width() - p2.right(), p2.height())));
    // Goes through every control, hidden ones included, because a control that appears later in a
    // match must not cover an arrow either. On failure the message names the control.
    for (int c = 0; c < controlCount; ++c) {
        const auto shown = static_cast<Control>(c);
        QVERIFY2(!paintedIn(control(shown)->geometry()), controlName(shown).data());
    }

    startTwoPlayerMatch();
    queue({ 8, 2 });
    click(Control::bounce);
    QCOMPARE(control(Control::arrow)->toolTip(), QString("Ann's turn: Ann kicks at the left goal"));
    queue({ 2, 1 });
    click(Control::roll);
    click(Control::lefty1);
    click(Control::up2);
    click(Control::kick);
    // Covers the whole flight in one step, after which the turn has passed to the other player and
    // the tool tip must have changed with it.
    m_scheduler->advance(501);
    QCOMPARE(m_window->game().match().state().player, 2);
    QCOMPARE(
        control(Control::arrow)->toolTip(), QString("Bob's turn: Bob kicks at the right goal"));
}

void MainWindowTest::aGoalShowsTheScorersName()
{
    startTwoPlayerMatch();
    // Skips the bounce by writing the match directly: player 1 has the ball at x = 965, near the
    // left goal that this player kicks at. Roll has to be enabled by hand, since it is of no use
    // before a bounce.
    MatchContext& match = m_window->game().match().context();
    match.state.player = 1;
    match.placeBall({ 965, 3850 });
    match.enable(Control::roll);
    queue({ 1, 0 });
    match.state.secondsGoneInQuarter = 5;
    click(Control::roll);
    click(Control::lefty1);
    click(Control::lefty2);
    click(Control::kick);
    // Two ticks are enough for the ball to reach the goal and the notice to open. The notice is
    // still open at this point, as it closes by itself within the next 3000.
    m_scheduler->advance(2);
    NoticeWindow* goal = m_window->view().openNotice(Notice::FormGoal);
    QVERIFY(goal);
    QCOMPARE(goal->label("Label1")->text(), QString("Ann"));
    QCOMPARE(goal->label("Label2")->text(), QString("4  Eva"));
    QCOMPARE(goal->pos(), m_window->pos() + QPoint(226, 248));
    QCOMPARE(m_window->sound().lastStarted(), Sound::crowd);
    m_scheduler->advance(3000);
    QVERIFY(!m_window->view().openNotice(Notice::FormGoal));
    QVERIFY(control(Control::bounce)->isVisible());
}

void MainWindowTest::aNameStaysInsideItsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a short name") << "Ann";
    QTest::newRow("24 characters") << "Bartholomew Fitzgeraldo";
    QTest::newRow("64 wide letters") << QString(64, 'W');
    // 21 times three characters is 63, and the last M makes 64. It also keeps the name from ending
    // in a space, which matters because names with spaces around them are refused.
    QTest::newRow("64 characters in words") << QString("Mm ").repeated(21) + "M";
}

void MainWindowTest::aNameStaysInsideItsBox()
{
    QFETCH(QString, name);
    // Swaps just the first letter, so "Ann" becomes "Znn". The two name boxes then hold different
    // texts, and a label showing the wrong player's name is noticed.
    const QString other = "Z" + name.mid(1); // another name as long
    QVERIFY(m_window->game()
                .start({ false, true, name.toStdString(), other.toStdString(), "1 minute", false,
                           true },
                    10)
                .started());
    // Both notices get their text before they open, so the fitting has to hold for a label filled
    // while its notice is not yet shown.
    m_window->view().setNoticeText(Notice::FormGoal, "Label1", name.toStdString());
    m_window->view().showNotice(Notice::FormGoal);
    m_window->view().setNoticeText(Notice::FormEnd, "Label2", name.toStdString());
    m_window->view().showNotice(Notice::FormEnd);
    const ShownSize normal = ShownSize::normal();
    // The boxes are written in design units, and normal.rect turns them into pixels at the normal
    // shown size, the same conversion the labels are expected to have gone through.
    const struct {
        QLabel* label;
        QRect box; // where the label was designed to stand
        QString name;
    } shown[] = {
        { control(Control::p1), normal.rect(480, 190, 1350, 200), name },
        { control(Control::p2), normal.rect(7560, 190, 1350, 200), other },
        { m_window->view().openNotice(Notice::FormGoal)->label("Label1"),
            normal.rect(420, 1440, 1935, 315), name },
        { m_window->view().openNotice(Notice::FormEnd)->label("Label2"),
            normal.rect(450, 1680, 1950, 345), name },
    };
    for (const auto& [label, box, whole] : shown) {
        // The label must keep its designed box exactly, so a long name can't be made to fit by
        // widening the label. What remains is a smaller font, down to smallestLegiblePixels, or a
        // shortened text.
        QCOMPARE(label->geometry(), box);
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
            qPrintable(label->objectName() + " runs out of its box"));
        QVERIFY(label->font().pixelSize() >= smallestLegiblePixels);
        // A shortened name must end in the ellipsis character U+2026 and keep the full name in its
        // tool tip, so that it can still be read.
        if (label->text() != whole) {
            QVERIFY(label->text().endsWith(QChar(0x2026)));
            QCOMPARE(label->toolTip(), whole);
        }
    }
    // A short name keeps the designed look and needs no tool tip.
    if (name == "Ann") {
        QCOMPARE(control(Control::p1)->text(), name);
        QCOMPARE(control(Control::p1)->toolTip(), QString());
    }
}

void MainWindowTest::aSaveProblemShowsWholeOnTheEndNotice()
{
    // Set before the notice opens, as the end of a match does.
    const std::string longName(64, 'W');
    // Two 64-letter names inside long paths make a sentence that needs several lines, with few
    // places to break it.
    const std::string problem = "Save/Players/" + longName + " was garbled: its old bytes are kept "
        + "in Save/Set aside/Players/" + longName + ". Save/Game/High was garbled: its old bytes "
        + "are kept in Save/Set aside/Game/High.";
    m_window->view().setNoticeText(Notice::FormEnd, "Label3", problem);
    m_window->view().showNotice(Notice::FormEnd);
    NoticeWindow* notice = m_window->view().openNotice(Notice::FormEnd);
    QLabel* sentence = notice->label("Label3");
    QCOMPARE(sentence->text(), QString::fromStdString(problem));
    QVERIFY(sentence->isVisible());
    QVERIFY(notice->rect().contains(sentence->geometry()));
    // heightForWidth gives the height the wrapped text needs at the label's present width. A
    // smaller height would cut off the last lines even though text() still returned the whole
    // sentence.
    QVERIFY(sentence->height() >= sentence->heightForWidth(sentence->width()));
    QVERIFY(sentence->y() >= notice->label("Label2")->geometry().bottom());

    // Without a problem the notice keeps its designed size and shows no empty room.
    m_window->view().setNoticeText(Notice::FormEnd, "Label3", "");
    // The text was cleared while the notice stayed open, so the same window has to shrink back at
    // once, without being opened again.
    QCOMPARE(notice->size(), ShownSize::normal().size(2820, 2010));
    QVERIFY(!sentence->isVisible());
}

void MainWindowTest::aQuarterBreakShowsItsNoticeAndFrozenRow()
{
    startTwoPlayerMatch();
    queue({ 8, 2 });
    click(Control::bounce);
    queue({ 2, 1 });
    // Gives the counter a recognisable value before the quarter ends. The break must copy this 7
    // into t1a, the row that appears 11 pixels above t1.
    m_window->game().match().context().setCounter(Control::t1, 7);
    click(Control::roll);
    // 60000 milliseconds are the one minute chosen as the length, so the quarter ends here
    // although the ball was never kicked.
    m_scheduler->advance(60000);
    NoticeWindow* quarterTime = m_window->view().openNotice(Notice::Form1st);
    QVERIFY(quarterTime);
    // The doubled backslash is C++ escaping; the label shows a single one.
    QCOMPARE(quarterTime->label("Label1")->text(), QString("1\\4  Time"));
    QVERIFY(control(Control::t1a)->isVisible());
    QCOMPARE(control(Control::t1a)->text(), QString("7"));
    QCOMPARE(control(Control::t1a)->pos(), QPoint(68, 42));
    QCOMPARE(control(Control::t1)->pos(), QPoint(68, 53));
    // A click on the notice closes it.
    QTest::mouseClick(quarterTime, Qt::LeftButton);
    QVERIFY(!m_window->view().openNotice(Notice::Form1st));
}

void MainWindowTest::activationClosesNoticesAndAboutButNotOtherWindows()
{
    // Choosing from the menu closes what is open, as the main window's activation does.
    m_window->view().showNotice(Notice::Form4);
    // Opens About as well, which the second half of the test needs: it must survive another window
    // being shown and then close on the main window's activation.
    m_window->findChild<QAction*>("mnuHelpAbout")->trigger();
    QVERIFY(!m_window->view().openNotice(Notice::Form4));
    m_window->view().showNotice(Notice::Form3);
    QWidget browser;
    browser.show();
    QVERIFY(m_window->view().openNotice(Notice::Form3));
    QVERIFY(m_window->window(GameWindow::about));
    // Calls the activation handler directly, so the test doesn't depend on the window manager
    // handing over the focus. The notice must be gone on return, while About may need the event
    // loop to run first.
    m_window->activated();
    QVERIFY(!m_window->view().openNotice(Notice::Form3));
    QTRY_VERIFY(!m_window->window(GameWindow::about));
    QVERIFY(browser.isVisible());
    QCOMPARE(m_window->windowTitle(), QString(" Zorbel"));
}

void MainWindowTest::eachToolWindowAsksForExactlyItsButtons_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<GameWindow>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("New Game dialog, no control box")
        << "mnuFileNew" << GameWindow::newGame << "Form5" << false;
    // This window has no menu entry of its own, so the row names the entry of the dialog that
    // leads to it, and the test goes the rest of the way.
    QTest::newRow("its error window, no control box")
        << "mnuFileNew" << GameWindow::setupError << "Form6" << false;
    QTest::newRow("About, no control box")
        << "mnuHelpAbout" << GameWindow::about << "form8" << false;
    QTest::newRow("records, no control box")
        << "mnuFileHighscores" << GameWindow::records << "Form10" << false;
    QTest::newRow("help, a close box") << "mnuHelpContents" << GameWindow::help << "Form9" << true;
    QTest::newRow("Image Settings, a close box")
        << "mnuOptionsBackGroundScene1" << GameWindow::imageSettings << "Form7" << true;
    QTest::newRow("replays, a close box")
        << "mnuFileReplays" << GameWindow::replays << "FormReplays" << true;
}

// A tool window with a thin title bar, a close box only on the help, Image Settings and replays
// windows, and never a minimise or maximise button: the flags ask for exactly that, the fixed size
// takes maximising away, the toolbar window type takes minimising away under openbox, which
// ignores the flags' hints about both, and the window stays over its owner.
void MainWindowTest::eachToolWindowAsksForExactlyItsButtons()
{
    QFETCH(QString, entry);
    QFETCH(GameWindow, window);
    QFETCH(QString, name);
    QFETCH(bool, closeBox);
    m_window->findChild<QAction*>(entry)->trigger();
    if (window == GameWindow::setupError) { // the refusal of a name with spaces around it
        QWidget* dialog = m_window->window(GameWindow::newGame);
        QTest::mouseClick(dialog->findChild<QWidget*>("play2"), Qt::LeftButton);
        // The spaces around the name are the point: they make the start button open the error
        // window instead of starting a match.
        dialog->findChild<QComboBox*>("name1")->setEditText(" Bob ");
        dialog->findChild<QComboBox*>("name2")->setEditText("Ann");
        QTest::mouseClick(dialog->findChild<QWidget*>("start"), Qt::LeftButton);
    }
    QWidget* opened = m_window->window(window);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), name);
    QVERIFY(opened->isVisible());
    const Qt::WindowFlags flags = opened->windowFlags();
    QCOMPARE(flags, toolWindowFlags(closeBox ? TitleBar::closeBox : TitleBar::captionOnly));
    // The window type has to be compared under its mask. Qt::Tool is 0xb and so contains all the
    // bits of Qt::Dialog (0x3) and Qt::Popup (0x9), which a plain flag test couldn't tell apart.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    // Spells out the flags one by one as well, because a mistake inside toolWindowFlags would
    // change both sides of the exact comparison above and go unnoticed there.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeBox);
    QCOMPARE(opened->minimumSize(), opened->size());
    QCOMPARE(opened->maximumSize(), opened->size());
    // The window type property and the transient parent belong to the native window's QWindow, so
    // that has to exist before either can be read.
    QVERIFY(opened->windowHandle());
    QCOMPARE(opened->windowHandle()->property(ToolWindowFrame::windowTypeProperty).toInt(),
        ToolWindowFrame::toolbarWindowType);
    // The owner is taken from the window's own parent, so the check also fits a tool window opened
    // from another window than the main one.
    QCOMPARE(opened->windowHandle()->transientParent(),
        opened->parentWidget()->window()->windowHandle());
}

void MainWindowTest::aboutShowsItsTextAndClosesWithEscape()
{
    m_window->findChild<QAction*>("mnuHelpAbout")->trigger();
    auto* about = qobject_cast<AboutWindow*>(m_window->window(GameWindow::about));
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QString("About Zorbel..."));
    QCOMPARE(about->pos(), m_window->pos() + QPoint(126, 159));
    QCOMPARE(about->printed().lines().front().text, QString("App Description..."));
    QCOMPARE(about->printed().lines().front().top, 1380);
    // The harness's folder differs from run to run, so the expected path is built from it rather
    // than written out.
    const QString saveFolder = QString::fromStdString((m_harness->folder.path() / "Save").string());
    QCOMPARE(about->printed().lines().back().text, "Saved games: " + saveFolder);
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->window(GameWindow::about));
}

// Walks the menu bar and the table side by side: every entry in its place, with its caption,
// shortcut and kind, and nothing in the bar that the table does not hold.
void MainWindowTest::menuMatchesItsTable()
{
    // A named std::function captured by reference lets the lambda call itself for submenus. A
    // failed check returns from its own level alone; the levels above go on, but the test is still
    // marked as failed.
    std::function<void(const QList<QAction*>&, const std::vector<MenuEntry>&)> compare
        = [&](const QList<QAction*>& actions, const std::vector<MenuEntry>& entries) {
              // Must come first: when the sizes differ it returns before the loop can index past
              // the end of the actions.
              QCOMPARE(actions.size(), qsizetype(entries.size()));
              for (std::size_t i = 0; i < entries.size(); ++i) {
                  const MenuEntry& entry = entries[i];
                  QAction* action = actions[qsizetype(i)];
                  const bool separator = QString(entry.caption) == "-";
                  QCOMPARE(action->objectName(), QString(entry.name));
                  QCOMPARE(action->isSeparator(), separator);
                  if (!separator)
                      QCOMPARE(action->text(), QString(entry.caption));
                  QList<QKeySequence> keys = QKeySequence::listFromString(entry.shortcut);
                  // An entry without a shortcut is parsed as one empty key sequence, while its
                  // action has none at all. Dropping the empty ones makes both lists equal.
                  keys.removeAll(QKeySequence());
                  QCOMPARE(action->shortcuts(), keys);
                  // Qt disables what it hides: the screen sizes too large for the screen.
                  QVERIFY2(action->isEnabled() || !action->isVisible(), entry.name);
                  // An action must have a submenu exactly when its table entry has entries of its
                  // own, so neither a lost submenu nor an empty one passes.
                  QCOMPARE(action->menu() != nullptr, !entry.entries.empty());
                  if (action->menu())
                      compare(action->menu()->actions(), entry.entries);
              }
          };
    compare(m_window->menuBar()->actions(), mainMenu());
}

// Every entry of every menu has a key letter of its own within its menu, so that Alt, a menu's
// letter and an entry's letter reach any entry; Alt+F then R opens the records.
void MainWindowTest::everyEntryHasALetterOfItsOwn()
{
    std::function<void(const std::vector<MenuEntry>&)> check
        = [&](const std::vector<MenuEntry>& entries) {
              // The set is made anew at each level, so two different menus may use the same letter
              // but two entries of one menu may not.
              QSet<QChar> letters;
              for (const MenuEntry& entry : entries) {
                  const QString caption(entry.caption);
                  if (caption == "-")
                      continue;
                  const qsizetype mark = caption.indexOf('&');
                  // The letter follows the ampersand: in a caption like "E&xit" the mark is at 1
                  // and the letter is x. An ampersand at the very end, or a second one anywhere,
                  // fails. Lower case is compared, since X and x are the same key.
                  QVERIFY2(mark >= 0 && mark + 1 < caption.size(), entry.name);
                  QVERIFY2(caption.indexOf('&', mark + 1) < 0, entry.name);
                  const QChar letter = caption[mark + 1].toLower();
                  QVERIFY2(!letters.contains(letter), entry.name);
                  letters.insert(letter);
                  check(entry.entries);
              }
          };
    check(mainMenu());

    QTest::keyClick(m_window, Qt::Key_F, Qt::AltModifier);
    auto* file = m_window->findChild<QMenu*>("mnuFile");
    QTRY_VERIFY(file->isVisible());
    // The letter goes to the opened menu and not to the main window, so the menu has to be visible
    // first.
    QTest::keyClick(file, Qt::Key_R);
    QTRY_VERIFY(m_window->window(GameWindow::records));
    QCOMPARE(m_window->window(GameWindow::records)->windowTitle(), QString("Game Records"));
}

void MainWindowTest::ctrlPOpensTheReplays()
{
    QTest::keySequence(m_window, QKeySequence("Ctrl+P"));
    QTRY_VERIFY(m_window->window(GameWindow::replays));
}

void MainWindowTest::aClickOnABackgroundLeavesTheCheckMarkOnDefault()
{
    auto* menu = m_window->findChild<QMenu*>("mnuOptionsBackGround");
    const QList<QAction*> entries = menu->actions();
    for (QAction* clicked : entries) {
        if (clicked->isSeparator())
            continue;
        // Choosing an entry closes the menu, so it is opened again for each one. It must be on the
        // screen before the click, which is aimed at the middle of the entry's own rectangle.
        menu->popup(m_window->pos());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(clicked).center());
        // All entries are checked after every click, the default one included: a click on it must
        // not switch its own mark off.
        for (QAction* entry : entries)
            QVERIFY2(entry->isChecked() == (entry->objectName() == "mnuOptionsBackGroundDefault"),
                qPrintable(clicked->text() + " moved a check mark"));
    }
}

void MainWindowTest::exitStopsTheSound()
{
    // Makes sure that something is playing, here the start-up tune, since otherwise the empty list
    // after the exit would prove nothing.
    QVERIFY(!m_audio->playing.isEmpty());
    m_window->findChild<QAction*>("mnuFileExit")->trigger();
    QVERIFY(m_audio->playing.isEmpty());
    QVERIFY(!m_window->isVisible());
}

void MainWindowTest::theStartUpWindowTellsWhatTheGameIs()
{
    // The QPointer turns null when the window is deleted, which is how the end of the test tells a
    // deleted window from a hidden one.
    QPointer<StartWindow> start = new StartWindow(ShownSize::normal());
    const auto& lines = start->printed().lines();
    QCOMPARE(lines.size(), std::size_t(10));
    QCOMPARE(lines.front().text, QString("An Australian Rules Football Simulator."));
    QCOMPARE(lines[1].left, 540); // the paragraph that begins with "* "
    QCOMPARE(lines.back().top, 3900);
    QCOMPARE(start->size(), QSize(634, 458));
    // It says when its text is on the screen, for the main window to load only then.
    QSignalSpy drawn(start.data(), &StartWindow::drawn);
    start->show();
    QVERIFY(drawn.wait());
    QCOMPARE(drawn.count(), 1);
    // The main window's activation closes it, for good.
    m_window->adoptWindow(GameWindow::start, start);
    m_window->activated();
    QTRY_VERIFY(!start);
}

// The start-up track waits for the board's first frame on the screen, and the sound module, with
// Qt Multimedia, waits for the track: neither holds up the window the player waits to see.
void MainWindowTest::theSoundModuleWaitsForTheBoardsFirstFrame()
{
    // Uses the real channel in a window of its own, because the harness's fake one has no module
    // to load. Locals are destroyed in reverse order, so the window goes before everything that
    // was passed to it.
    AudioModuleChannel audio(ZORBEL_AUDIO_MODULE_FILE);
    TemporaryFolder folder;
    VirtualScheduler scheduler;
    SeededRandom random { 5, SeededRandom::Reseeding::Never };
    const FixedDate date { "13/12/2026" };
    MainWindow window(scheduler, random, audio, folder.path(), date);
    QVERIFY(!audio.loaded());
    window.show();
    // Waits on real events for the frame. The virtual clock is never advanced here, so loading the
    // module must not depend on a scheduled tick.
    QVERIFY(QTest::qWaitFor([&window] { return window.firstFrameShown(); }));
    QVERIFY(audio.loaded());
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
