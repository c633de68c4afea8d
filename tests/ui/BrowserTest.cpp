// Guards the browser window on the real web engine, offscreen, against a web server of the test's
// own on 127.0.0.1: the link entries and their addresses, bringing an open browser forward,
// closing and opening afresh, the toolbar between two pages, Stop on a page that never comes, the
// address box, the resize rule, an unreachable address, the main window's activation and File >
// Exit; the game's own page without a network; the one line when the engine cannot start.

#include "LocalWebServer.h"
#include "MainWindowHarness.h"
#include "browser/EngineStart.h"
#include "core/Twips.h"
#include "ui/main/BrowserLauncher.h"
#include "ui/platform/ProgramModules.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace zorbel;

namespace {
// The engine's first start in the process takes a while; later loads are quick.
constexpr int loadTimeout = 30'000;

// The object names of the toolbar's actions, in the order the buttons stand.
// theFrameAndPageAreAsDesigned compares them by position, so a button added or moved in the
// browser has to be added or moved here too.
const char* const keys[] = { "Back", "Forward", "Stop", "Refresh", "Home", "Search" };
} // namespace

// Most tests follow one path: open the browser by a menu entry, put a spy on the view's
// loadFinished, wait for the first page, act, then check the path, the address box and the
// server's count of requests. The spy has to be made before the event loop runs again, or the end
// of the first load may pass unseen.
class BrowserTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachLinkEntryOpensItsOwnAddress_data();
    void eachLinkEntryOpensItsOwnAddress();
    void theFrameAndPageAreAsDesigned();
    void aSecondEntryOnlyBringsTheBrowserForward();
    void closingTheFrameThenAnEntryOpensAFreshBrowser();
    void backOnTheFirstPageDoesNothing();
    void backForwardAndRefreshBetweenTwoPages();
    void homeAndSearchGoToTheirPages();
    void theToolbarAndTheUsualKeysWorkByKeyboard();
    void stopEndsAPageThatNeverComes();
    void enterInTheAddressBoxGoesThere();
    void choosingAListEntryGoesThere();
    void resizingTheFrameFollowsTheRule();
    void atTwiceTheSizeThePanelHoldsItsBox();
    void anUnreachableAddressLeavesTheGamePlayable();
    void theMainWindowsActivationLeavesTheBrowserOpen();
    void exitEndsTheGameAndTheBrowser();
    void theGamesOwnPageShowsWithoutANetwork();
    void whenTheEngineCannotStartTheWindowSaysSoInOneLine();
    void aMissingHelperProgramIsToldAndTheGameGoesOn();
    void theEnginesSandboxIsOffOnlyWhenAskedFor();
    void theEngineIsNotStartedWhereItWouldEndTheGame();
    void theGameFindsTheModuleWhereTheBuildPutsIt();

private:
    void openBy(const char* entry);
    // Asks the launcher afresh at each call, so it turns null once the frame is closed. The
    // finders below search from it and need an open frame; a test that outlives the frame keeps a
    // QPointer instead.
    QWidget* frame() const { return m_window->browser().frame(); }
    // Null where the frame shows the line about an engine that cannot start in place of a page.
    QWebEngineView* view() const { return frame()->findChild<QWebEngineView*>("brwWebBrowser"); }
    QComboBox* box() const { return frame()->findChild<QComboBox*>("cboAddress"); }
    QWidget* page() const { return frame()->findChild<QWidget*>("frmBrowser"); }
    void click(const char* key) const;
    // Waits for the load under way in the view to finish: its success, or nothing if it never
    // finished.
    static std::optional<bool> finished(QSignalSpy& loads);
    // A load that never finished gives an empty optional, which equals neither true nor false.
    // After a timeout both this and failed() are therefore false, and a test cannot take silence
    // for a failed load.
    static bool loaded(QSignalSpy& loads) { return finished(loads) == true; }
    static bool failed(QSignalSpy& loads) { return finished(loads) == false; }
    // Lets the page's process answer once, so that anything a click set going has begun.
    void roundTrip() const;
    QString path() const { return view()->url().path(); }
    QStringList visibleWindows() const;
    void startTwoPlayerMatch();

    std::unique_ptr<testing::LocalWebServer> m_server;
    // Kept beyond init() because a test that builds a second harness may need the same addresses
    // again.
    BrowserAddresses m_addresses;
    std::unique_ptr<testing::MainWindowHarness> m_harness;
    // Points into m_harness, so it has to be set again whenever the harness is replaced.
    MainWindow* m_window = nullptr;
};

// Qt Test runs this before each test function and, for a test with data, before each of its rows,
// so no page, history or request count carries over from one to the next.
void BrowserTest::init()
{
    // A server of its own for each test, which counts that test's requests alone.
    m_server = std::make_unique<testing::LocalWebServer>();
    QVERIFY(m_server->listening());
    // The order is that of the structure's fields: links 2 to 5, then home and search. Each path
    // is named after its field, so the path of the page shown tells which address was used.
    m_addresses = { m_server->url("/link2"), m_server->url("/link3"), m_server->url("/link4"),
        m_server->url("/link5"), m_server->url("/home"), m_server->url("/search") };
    m_harness = std::make_unique<testing::MainWindowHarness>(
        BrowserSetup { m_addresses, ZORBEL_BROWSER_MODULE_FILE });
    m_window = &m_harness->window;
}

// Runs after a failed test as well. The harness goes first, the reverse of init(), since its
// window was given addresses on this server.
void BrowserTest::cleanup()
{
    m_harness.reset();
    m_server.reset();
}

// Triggers the entry's action without opening the menu, and insists on a view. Tests that expect
// the engine to be refused therefore trigger the action themselves.
void BrowserTest::openBy(const char* entry)
{
    m_window->findChild<QAction*>(entry)->trigger();
    QVERIFY(frame());
    QVERIFY2(view(), "the browser did not start");
}

// Presses the button itself with the mouse rather than triggering its action, so the path a
// player's click takes is tested too.
void BrowserTest::click(const char* key) const
{
    auto* toolBar = frame()->findChild<QToolBar*>("tbToolBar");
    QTest::mouseClick(toolBar->widgetForAction(toolBar->findChild<QAction*>(key)), Qt::LeftButton);
}

// A load that has already finished is answered at once; otherwise this waits for the next. The
// signal is taken off the spy, so one spy serves several loads in turn: with three pages visited,
// the third call answers for the third page.
std::optional<bool> BrowserTest::finished(QSignalSpy& loads)
{
    if (loads.isEmpty() && !loads.wait(loadTimeout))
        return std::nullopt;
    return loads.takeFirst().value(0).toBool();
}

// The script's answer comes back through the event loop, which the waiting macro keeps running.
// Tests call this before they check that nothing was loaded, where there is no signal to wait for.
void BrowserTest::roundTrip() const
{
    bool answered = false;
    view()->page()->runJavaScript("1", [&answered](const QVariant&) { answered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(answered, loadTimeout);
}

// Names and classes are sorted because Qt promises no order for its top-level widgets. Two lists
// taken at different times are then equal when the same windows stand open, and a message box
// would show as one entry more.
QStringList BrowserTest::visibleWindows() const
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName() + ":" + window->metaObject()->className();
    }
    names.sort();
    return names;
}

// Shows that the game still takes input after whatever the browser went through: a match is
// started, and the move is made by a mouse click on the board's own control. The numbers are
// queued before the click that sets the move going.
void BrowserTest::startTwoPlayerMatch()
{
    QVERIFY(m_window->game()
                .start({ false, true, "Ann", "Bob", "1 minute", false, true }, 10)
                .started());
    m_harness->queue({ 8, 2 });
    QTest::mouseClick(m_window->board().control(Control::bounce), Qt::LeftButton);
    QCOMPARE(m_window->game().match().state().player, 1);
}

// The entries do not run in step with the link numbers: entries 1 to 3 open links 3 to 5, and
// entry 4 goes round to link 2. Other tests rely on this, as where mnuHelpLink1 is expected to
// show /link3.
void BrowserTest::eachLinkEntryOpensItsOwnAddress_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    QTest::newRow("first entry, link 3") << "mnuHelpLink1"
                                         << "/link3";
    QTest::newRow("second entry, link 4") << "mnuHelpLink2"
                                          << "/link4";
    QTest::newRow("third entry, link 5") << "mnuHelpLink3"
                                         << "/link5";
    QTest::newRow("fourth entry, link 2") << "mnuHelpLink4"
                                          << "/link2";
}

void BrowserTest::eachLinkEntryOpensItsOwnAddress()
{
    QFETCH(QString, entry);
    QFETCH(QString, page);
    openBy(qPrintable(entry));
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    QCOMPARE(path(), page);
    // The server titles each page with its own path, so the title shows that the page's content
    // came, and not just that the address was set.
    QCOMPARE(view()->title(), page);
    QCOMPARE(box()->currentText(), m_server->url(page).toString());
    // Exactly one request: opening the browser must not load the page twice.
    QCOMPARE(m_server->hits(page), 1);
}

void BrowserTest::theFrameAndPageAreAsDesigned()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    QCOMPARE(frame()->objectName(), QString("MDIForm1"));
    QCOMPARE(frame()->windowTitle(), QString(" Zorbel Web Browser"));
    QVERIFY(!frame()->windowIcon().isNull());
    QVERIFY(frame()->isMaximized()); // still, now that the engine draws in it
    auto* child = qobject_cast<QMdiSubWindow*>(page()->parentWidget());
    QVERIFY(child);
    QVERIFY(child->isMaximized());
    QVERIFY(child->windowFlags().testFlag(Qt::FramelessWindowHint)); // no control box
    QCOMPARE(child->mdiArea(), qobject_cast<QMdiArea*>(frame()));

    auto* toolBar = frame()->findChild<QToolBar*>("tbToolBar");
    const QList<QAction*> buttons = toolBar->actions();
    QCOMPARE(buttons.size(), qsizetype(std::size(keys)));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->objectName(), QString(keys[i]));
        QVERIFY2(!buttons[i]->toolTip().isEmpty(), keys[i]);
        // QIcon gives a smaller pixmap when it has none as large as asked for, and an empty one
        // when it has no picture, so this also fails for a missing or undersized icon.
        QCOMPARE(buttons[i]->icon().pixmap(24, 24).size(), QSize(24, 24));
    }
    QCOMPARE(toolBar->iconSize(), QSize(24, 24));
    QCOMPARE(toolBar->height(), pixels(540));

    auto* label = frame()->findChild<QLabel*>("lblAddress");
    QCOMPARE(label->text(), QString("&Address:"));
    QCOMPARE(label->buddy(), box());
    // The layout is laid down in twips, and pixels() turns them into screen pixels.
    QCOMPARE(label->pos(), QPoint(pixels(45), pixels(60)));
    // Loading moved the box under its label.
    QCOMPARE(box()->pos(), QPoint(pixels(50), pixels(60 + label->height() * twipsPerPixel + 15)));
    QVERIFY(box()->isEditable());
    QCOMPARE(box()->count(), 4);

    // Alt+A moves to the address box.
    frame()->activateWindow();
    // Shortcuts are answered in the active window alone. The focus is then put in the page, so
    // that its arrival in the box can come from nothing but Alt+A.
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    view()->setFocus();
    QTest::keyClick(frame(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(box()->hasFocus());
}

void BrowserTest::aSecondEntryOnlyBringsTheBrowserForward()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    QPointer<QWidget> first = frame();
    // The game's window is made active first; were the browser still in front, the check that the
    // entry brings it forward would prove nothing.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Made after the first page has finished, so that any load it counts was started by the second
    // entry.
    QSignalSpy started(view(), &QWebEngineView::loadStarted);

    m_window->findChild<QAction*>("mnuHelpLink2")->trigger();
    QCOMPARE(frame(), first.data());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
    roundTrip();
    QCOMPARE(started.count(), 0);
    QCOMPARE(path(), QString("/link3"));
    QCOMPARE(box()->currentText(), m_server->url("/link3").toString());
    QCOMPARE(m_server->hits("/link4"), 0);
}

void BrowserTest::closingTheFrameThenAnEntryOpensAFreshBrowser()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    QPointer<QWidget> first = frame();
    first->close();
    // The launcher lets go of the frame at once, while the widget itself is destroyed later from
    // the event loop; hence a plain check here and a waiting one on the next line.
    QVERIFY(!m_window->browser().frame());
    QTRY_VERIFY(!first); // the frame, page and view are gone

    openBy("mnuHelpLink3");
    QSignalSpy again(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(again));
    QCOMPARE(path(), QString("/link5"));
    // One page in the history shows that the view is new: a view kept from before would still hold
    // /link3 as well.
    QCOMPARE(view()->history()->count(), 1);
    QCOMPARE(box()->currentText(), m_server->url("/link5").toString());
}

void BrowserTest::backOnTheFirstPageDoesNothing()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    // Taken before the click, so that a message opened by Back would make the second list differ.
    const QStringList windows = visibleWindows();
    QSignalSpy started(view(), &QWebEngineView::loadStarted);
    click("Back");
    roundTrip();
    QCOMPARE(started.count(), 0);
    QCOMPARE(path(), QString("/link3"));
    QCOMPARE(visibleWindows(), windows); // no message
}

void BrowserTest::backForwardAndRefreshBetweenTwoPages()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    box()->lineEdit()->setText(m_server->url("/one").toString());
    QTest::keyClick(box()->lineEdit(), Qt::Key_Return);
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/one"));

    // Following a link leaves the address box as it was. The player follows it by the keyboard
    // (a page that moves on by itself would be skipped by Back): the link has the focus, and
    // Enter follows it.
    frame()->activateWindow();
    // The page takes keys while its window is active and the view has the focus, so both are set
    // before the script moves the focus to the link.
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    view()->setFocus();
    bool focused = false;
    // The script's result is the id of the element that has the focus after the call, so it
    // confirms the move and not merely that the script ran. Enter sent any sooner could miss the
    // link.
    view()->page()->runJavaScript("document.querySelector('a').focus(); document.activeElement.id",
        [&focused](const QVariant& id) { focused = id.toString() == "next"; });
    QTRY_VERIFY_WITH_TIMEOUT(focused, loadTimeout);
    // The engine takes keys through a child widget of the view, its focus proxy; sent to the view
    // itself, the key would not reach the page.
    QTest::keyClick(view()->focusProxy(), Qt::Key_Return);
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/two"));
    QCOMPARE(box()->currentText(), m_server->url("/one").toString());

    click("Back");
    // The path is polled rather than the spy read, so the test does not depend on how the engine
    // reports a step through its history.
    QTRY_COMPARE_WITH_TIMEOUT(path(), QString("/one"), loadTimeout);
    click("Forward");
    QTRY_COMPARE_WITH_TIMEOUT(path(), QString("/two"), loadTimeout);
    // Drops what Back and Forward left on the spy; otherwise loaded() could answer at once for one
    // of them instead of for Refresh.
    loads.clear();
    // The count is compared with its value just before the click, as Forward may have fetched /two
    // again or taken it from the cache. Refresh has to add exactly one request.
    const int served = m_server->hits("/two");
    click("Refresh");
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/two"));
    QCOMPARE(m_server->hits("/two"), served + 1);
    QCOMPARE(box()->currentText(), m_server->url("/one").toString());
}

void BrowserTest::homeAndSearchGoToTheirPages()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    click("Home");
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/home"));
    click("Search");
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/search"));
}

// The toolbar is in the Tab order, before the address box, and shows its focus; Space presses the
// button that has it. The usual browser keys work: Ctrl+L to the address box, Alt+Left and
// Alt+Right, F5 and Ctrl+R, Alt+Home, and Ctrl+W closes the browser.
void BrowserTest::theToolbarAndTheUsualKeysWorkByKeyboard()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    // The focus starts inside the page, where the browser's keys have to work although the engine
    // takes the keyboard there.
    view()->setFocus();

    QTest::keyClick(frame(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(box()->hasFocus());
    // The whole address is selected, so that typing after Ctrl+L replaces it.
    QCOMPARE(box()->lineEdit()->selectedText(), box()->currentText());

    auto* toolBar = frame()->findChild<QToolBar*>("tbToolBar");
    const auto button = [toolBar](const char* key) {
        return toolBar->widgetForAction(toolBar->findChild<QAction*>(key));
    };
    // Grabbed while the focus is in the address box, for comparison: the same button has to look
    // different once it has the focus.
    const QImage unfocused = button("Search")->grab().toImage();
    // Going backwards from the address box leads to the toolbar's last button, Search, and one
    // step further to Home. A change in the order of the buttons changes these steps.
    QTest::keyClick(box()->lineEdit(), Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_VERIFY(button("Search")->hasFocus());
    QVERIFY(button("Search")->grab().toImage() != unfocused);
    QTest::keyClick(button("Search"), Qt::Key_Space);
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/search"));
    QTest::keyClick(button("Search"), Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_VERIFY(button("Home")->hasFocus());
    QTest::keyClick(button("Home"), Qt::Key_Space);
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/home"));

    // The history now reads /link3, /search, /home, so Back leads to /search and Forward to /home
    // again.
    QTest::keyClick(frame(), Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(path(), QString("/search"), loadTimeout);
    QTest::keyClick(frame(), Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(path(), QString("/home"), loadTimeout);
    for (const QKeySequence& refresh : { QKeySequence("F5"), QKeySequence("Ctrl+R") }) {
        // Cleared on each round, since the steps through the history, and the refresh before, may
        // have left signals that would be taken for this one.
        loads.clear();
        const int served = m_server->hits("/home");
        QTest::keySequence(frame(), refresh);
        QVERIFY(loaded(loads));
        QCOMPARE(m_server->hits("/home"), served + 1);
    }
    // Leaves the home page first; from /home itself, Alt+Home would pass the check without doing
    // anything.
    QTest::keyClick(frame(), Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(path(), QString("/search"), loadTimeout);
    QTest::keyClick(frame(), Qt::Key_Home, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(path(), QString("/home"), loadTimeout);

    QPointer<QWidget> browser = frame();
    QTest::keyClick(browser, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!browser);
    QVERIFY(m_window->isVisible());
}

void BrowserTest::stopEndsAPageThatNeverComes()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    box()->lineEdit()->setText(m_server->url("/slow").toString());
    QTest::keyClick(box()->lineEdit(), Qt::Key_Return);
    // Waits until the request has reached the server, so that Stop meets a load truly under way.
    // The spy is still empty after that, because the server holds its answer back.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->hits("/slow"), 1, loadTimeout);
    QVERIFY(loads.isEmpty());
    click("Stop");
    // A stopped load still ends with loadFinished, carrying false, so it can be waited for like
    // any other.
    QVERIFY(failed(loads));
    QCOMPARE(path(), QString("/link3")); // the page that stood stays
    QVERIFY(frame());
}

void BrowserTest::enterInTheAddressBoxGoesThere()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    QLineEdit* edit = box()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, m_server->url("/one").toString());
    QVERIFY(loads.isEmpty()); // typing alone goes nowhere
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/one"));
    // An editable combo box by default adds the text to its list on Return, which would make five
    // entries here.
    QCOMPARE(box()->count(), 4); // nothing added to the list
    QCOMPARE(box()->currentText(), m_server->url("/one").toString());

    // Typing a list entry's address and leaving the box goes nowhere either.
    edit->setText(m_server->url("/link5").toString());
    // The text now matches an entry of the list, and a box that took this for a choice would load
    // it. The count of requests shows whether it did.
    QTest::keyClick(edit, Qt::Key_Tab);
    roundTrip();
    QCOMPARE(m_server->hits("/link5"), 0);
}

void BrowserTest::choosingAListEntryGoesThere()
{
    openBy("mnuHelpLink4");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    box()->showPopup();
    QAbstractItemView* list = box()->view();
    QTRY_VERIFY(list->isVisible());
    // Rows count from 0 and start with link 2, so row 2 is link 4. The browser was opened on link
    // 2, so the choice is a real change.
    list->setCurrentIndex(list->model()->index(2, 0)); // link 4
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(loaded(loads));
    QCOMPARE(path(), QString("/link4"));
    QCOMPARE(box()->count(), 4);
}

void BrowserTest::resizingTheFrameFollowsTheRule()
{
    openBy("mnuHelpLink1");
    // The rule, reckoned in twips from the page's size: box and view are 100 narrower than the
    // page, and the view fills what is left under the panel, less 100. For a page of 700 x 520
    // pixels at 15 twips each, the width is 10500 - 100 = 10400 twips, or 693 pixels; the panel
    // ends at 540 + 675 = 1215, so the height is 7800 - 1215 - 100 = 6485 twips, or 432 pixels.
    const auto followsTheRule = [this] {
        const int innerWidth = page()->width() * twipsPerPixel;
        const int innerHeight = page()->height() * twipsPerPixel;
        QWidget* panel = frame()->findChild<QWidget*>("picAddress");
        const int panelBottom = (panel->y() + panel->height()) * twipsPerPixel;
        return box()->width() == pixels(innerWidth - 100)
            && view()->width() == pixels(innerWidth - 100)
            && view()->height() == pixels(innerHeight - panelBottom - 100)
            && view()->y() * twipsPerPixel == panelBottom && view()->x() == pixels(45)
            && panel->y() == pixels(540) && panel->height() == pixels(675)
            && panel->width() == page()->width();
    };
    // Checked first as the frame opens, maximized, so the rule has to hold before any resize by
    // hand.
    QVERIFY(followsTheRule());
    frame()->showNormal();
    frame()->resize(700, 520);
    // The page follows the frame through the event loop, so its new size is awaited before the
    // rule is measured.
    QTRY_COMPARE(page()->size(), frame()->size());
    QVERIFY(followsTheRule());
    frame()->resize(523, 611);
    QTRY_COMPARE(page()->size(), frame()->size());
    QVERIFY(followsTheRule());
    // At 15 twips to the pixel, 523 x 15 - 100 = 7745 twips, which is 516.3 pixels and so 516.
    QCOMPARE(view()->width(), 523 - 7); // 100 twips narrower, to the pixel
}

// At the game's larger sizes the letters grow: the address panel grows with them and holds its box
// whole, the page standing under it.
void BrowserTest::atTwiceTheSizeThePanelHoldsItsBox()
{
    // Goes to the launcher directly, because a menu entry offers no way to pass a size; the checks
    // of openBy() are repeated for that reason.
    m_window->browser().open(3, ShownSize(200));
    QVERIFY(frame());
    QVERIFY2(view(), "the browser did not start");
    QWidget* panel = frame()->findChild<QWidget*>("picAddress");
    QVERIFY(panel->height() > pixels(675));
    QVERIFY(box()->geometry().bottom() < panel->height());
    // The view has to start from the panel's grown height; with the fixed 675 twips it would cover
    // the panel's lower part.
    QCOMPARE(view()->y(), panel->y() + panel->height());
}

void BrowserTest::anUnreachableAddressLeavesTheGamePlayable()
{
    openBy("mnuHelpLink1");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    const QStringList windows = visibleWindows();
    // A port of this machine with nobody listening refuses the connection, so the load fails
    // quickly and without any outside network.
    const QString nowhere
        = QString("http://127.0.0.1:%1/").arg(testing::LocalWebServer::closedPort());
    box()->lineEdit()->setText(nowhere);
    QTest::keyClick(box()->lineEdit(), Qt::Key_Return);
    QVERIFY(failed(loads));
    QCOMPARE(visibleWindows(), windows); // the engine's error page, and no message
    QVERIFY(frame());
    startTwoPlayerMatch();
}

void BrowserTest::theMainWindowsActivationLeavesTheBrowserOpen()
{
    openBy("mnuHelpLink1");
    QPointer<QWidget> browser = frame();
    // The About window serves as the counterpart: it has to close on activation. Waiting for that
    // shows the activation has taken effect before the browser is found still open.
    m_window->findChild<QAction*>("mnuHelpAbout")->trigger();
    QVERIFY(m_window->window(GameWindow::about));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_window->activated();
    QTRY_VERIFY(!m_window->window(GameWindow::about));
    QVERIFY(browser && browser->isVisible());
    QCOMPARE(m_window->browser().frame(), browser.data());
}

void BrowserTest::exitEndsTheGameAndTheBrowser()
{
    openBy("mnuHelpLink1");
    QPointer<QWidget> browser = frame();
    m_window->findChild<QAction*>("mnuFileExit")->trigger();
    // The window and the launcher's frame are gone as soon as the action returns; the browser
    // widget itself may take a turn of the event loop.
    QVERIFY(!m_window->isVisible());
    QVERIFY(!m_window->browser().frame());
    QTRY_VERIFY(!browser);
}

void BrowserTest::theGamesOwnPageShowsWithoutANetwork()
{
    const BrowserAddresses table = defaultBrowserAddresses();
    QCOMPARE(table.link2, gamesOwnPage);
    QCOMPARE(table.home, gamesOwnPage);
    // These four do lie on the network; the test checks their scheme and loads none of them.
    for (const QUrl& address : { table.link3, table.link4, table.link5, table.search })
        QCOMPARE(address.scheme(), QString("https"));

    // The new harness is built before the assignment destroys the one from init(), so two main
    // windows exist for a moment. m_window points at the old one until the next line.
    m_harness = std::make_unique<testing::MainWindowHarness>(
        BrowserSetup { table, ZORBEL_BROWSER_MODULE_FILE });
    m_window = &m_harness->window;
    openBy("mnuHelpLink4");
    QSignalSpy loads(view(), &QWebEngineView::loadFinished);
    QVERIFY(loaded(loads));
    QCOMPARE(view()->url(), gamesOwnPage);
    QVERIFY(view()->title().contains("Zorbel"));
    QString text;
    // The text is handed over later, through the event loop, so it is awaited before its parts are
    // looked for.
    view()->page()->toPlainText([&text](const QString& plain) { text = plain; });
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), loadTimeout);
    for (const char* part : { "What Zorbel is", "A turn, in short", "Where your saved files live",
             ".local/share/Zorbel/Save" })
        QVERIFY2(text.contains(part), part);
}

void BrowserTest::whenTheEngineCannotStartTheWindowSaysSoInOneLine()
{
    m_harness = std::make_unique<testing::MainWindowHarness>(
        BrowserSetup { m_addresses, "/nowhere/zorbel-browser.so" });
    m_window = &m_harness->window;
    // Has to stand before the trigger that causes the warning. Qt Test also fails the test if the
    // announced message does not come, so the warning itself is checked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The browser module did not load: .*"));
    m_window->findChild<QAction*>("mnuHelpLink1")->trigger();
    QVERIFY(frame());
    QCOMPARE(frame()->windowTitle(), QString(" Zorbel Web Browser"));
    const auto* line = frame()->findChild<QLabel*>("lblCannotStart");
    QVERIFY(line);
    QVERIFY(line->text().startsWith("The web browser cannot start: "));
    QVERIFY(!line->text().contains('\n'));
    // A second entry brings the same window forward; the game plays on.
    QPointer<QWidget> first = frame();
    m_window->findChild<QAction*>("mnuHelpLink2")->trigger();
    // The frame with the line counts as an open browser: the second entry must neither build
    // another nor try the module again, which would give a second warning.
    QCOMPARE(frame(), first.data());
    startTwoPlayerMatch();
}

void BrowserTest::aMissingHelperProgramIsToldAndTheGameGoesOn()
{
    // Without its helper program the engine would end the program as it started.
    qputenv("QTWEBENGINEPROCESS_PATH", "/nowhere/QtWebEngineProcess");
    // The variable is set around this one call and removed at once, as the whole process shares it
    // and later tests may need the engine. The helper must therefore be looked for while the entry
    // opens the browser, not later.
    m_window->findChild<QAction*>("mnuHelpLink1")->trigger();
    qunsetenv("QTWEBENGINEPROCESS_PATH");
    QVERIFY(frame());
    QVERIFY(!frame()->findChild<QWebEngineView*>());
    const auto* line = frame()->findChild<QLabel*>("lblCannotStart");
    QVERIFY(line);
    QVERIFY(line->text().contains("QtWebEngineProcess"));
    startTwoPlayerMatch();
}

// The function is given the settings as values, so the variables that main() sets for the whole
// run do not sway the results.
void BrowserTest::theEnginesSandboxIsOffOnlyWhenAskedFor()
{
    const QStringList program { "zorbel" };
    QVERIFY(!engineSandboxOff(std::nullopt, std::nullopt, program));
    QVERIFY(engineSandboxOff(QString(""), std::nullopt, program));
    // The flag counts among others in the same string, while a string without it leaves the
    // sandbox on.
    QVERIFY(engineSandboxOff(std::nullopt, QString("--disable-gpu --no-sandbox"), program));
    QVERIFY(!engineSandboxOff(std::nullopt, QString("--disable-gpu"), program));
    QVERIFY(engineSandboxOff(std::nullopt, std::nullopt,
        { "zorbel", "--webEngineArgs", "--disable-gpu", "--no-sandbox" }));
    // The program's own arguments count only after --webEngineArgs, and only without the flags.
    QVERIFY(!engineSandboxOff(std::nullopt, std::nullopt, { "zorbel", "--no-sandbox" }));
    QVERIFY(!engineSandboxOff(
        std::nullopt, QString("--disable-gpu"), { "zorbel", "--webEngineArgs", "--no-sandbox" }));
}

void BrowserTest::theEngineIsNotStartedWhereItWouldEndTheGame()
{
    // Conditions left at their defaults refuse nothing, so each case below names just what departs
    // from them.
    QVERIFY(engineRefusal({}).isEmpty());
    // Running as root or without user namespaces matters to the sandbox alone; with the sandbox
    // off, neither stands in the way.
    QVERIFY(engineRefusal({ .sandboxOff = true, .root = true, .userNamespaces = false }).isEmpty());
    // A missing helper is refused with the sandbox on or off, while the other two are refused with
    // it on.
    const EngineConditions refused[]
        = { { .helperFound = false }, { .helperFound = false, .sandboxOff = true },
              { .root = true }, { .userNamespaces = false } };
    for (const EngineConditions& conditions : refused) {
        const QString line = engineRefusal(conditions);
        QVERIFY(line.startsWith("The web browser cannot start: "));
        QVERIFY(!line.contains('\n'));
    }
    // The line has to name its cause, so that the player can tell one refusal from another.
    QVERIFY(engineRefusal({ .root = true }).contains("root"));
    QVERIFY(engineRefusal({ .helperFound = false }).contains("QtWebEngineProcess"));

    // The engine's own search for its helper program.
    QCOMPARE(engineHelperCandidates(QString("/opt/helper"), "/qt/libexec", "/game"),
        QStringList { "/opt/helper" });
    // Without such a path, Qt's own folder comes before the game's, and the order is part of the
    // check.
    QCOMPARE(engineHelperCandidates(std::nullopt, "/qt/libexec", "/game"),
        (QStringList { "/qt/libexec/QtWebEngineProcess", "/game/QtWebEngineProcess" }));
    QCOMPARE(engineHelperCandidates(QString(), "/qt/libexec", "/game").size(), 2);
}

void BrowserTest::theGameFindsTheModuleWhereTheBuildPutsIt()
{
    // Compares the two paths as text, so the build has to write its path in the very form the
    // function gives.
    QCOMPARE(programModule(ZORBEL_GAME_FOLDER, "zorbel-browser.so"),
        QString(ZORBEL_BROWSER_MODULE_FILE));
}

// Written out instead of using QTEST_MAIN, because the environment has to be ready before the
// application and the engine start and read it.
int main(int argc, char** argv)
{
    // Only the tests run the engine without its sandbox, which it refuses to run as root (as CI
    // runs), and without the GPU, which an offscreen display does not have.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    // Offscreen is a default here: a platform already set in the environment is kept, so the tests
    // can also be watched on a real display. The two engine settings above are overwritten in any
    // case.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BrowserTest.moc"
