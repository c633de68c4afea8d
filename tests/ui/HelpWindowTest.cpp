// Guards the help window on the real widgets, in virtual time: the home page as it opens, the
// labels' rules at the ends of the manual, the two-step drawing, every page as printed, and the
// main window's rule that closes it.

#include "ui/windows/HelpWindow.h"
#include "MainWindowHarness.h"
#include "game/HelpPageLayout.h"
#include "game/HelpText.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/widgets/ShownSize.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace zorbel;

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheHomePage();
    void labelsFollowTheirRules_data();
    void labelsFollowTheirRules();
    void aPageIsDrawnInTwoSteps();
    void pagingBetweenTextPagesNeverShowsTheList();
    void everyPageIsPrintedAsItsTextStands();
    void exitAndTheMainWindowCloseItAndItReopensAtHome();
    void itCannotBeDraggedAway();
    void itPlacesItselfAgainWhenActivated();

private:
    HelpWindow* help() const
    {
        return qobject_cast<HelpWindow*>(m_window->window(GameWindow::help));
    }
    QLabel* label(const char* name) const { return help()->findChild<QLabel*>(name); }
    QWidget* title() const { return help()->findChild<QWidget*>("Picture1"); }
    void open();
    void click(const char* name) { QTest::mouseClick(label(name), Qt::LeftButton); }
    void clickAndDraw(const char* name);
    void expectList(bool shown) const;
    QString heading() const;

    std::unique_ptr<testing::MainWindowHarness> m_harness;
    MainWindow* m_window = nullptr;
    VirtualScheduler* m_scheduler = nullptr;
};

namespace {
const char* const topics[] = { "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
    "Label8", "Label9", "Label10", "Label11" };
}

void HelpWindowTest::init()
{
    m_harness = std::make_unique<testing::MainWindowHarness>();
    m_window = &m_harness->window;
    m_scheduler = &m_harness->scheduler;
}

void HelpWindowTest::cleanup()
{
    m_harness.reset();
}

void HelpWindowTest::open()
{
    QTest::keyClick(m_window, Qt::Key_F1);
    QVERIFY(help());
}

void HelpWindowTest::clickAndDraw(const char* name)
{
    click(name);
    m_scheduler->advance(2);
}

// The topic list is shown and takes clicks, or it is hidden and takes none: every topic alike.
void HelpWindowTest::expectList(bool shown) const
{
    for (const char* topic : topics) {
        QVERIFY2(label(topic)->isVisible() == shown, topic);
        QVERIFY2(label(topic)->isEnabled() == shown, topic);
    }
}

QString HelpWindowTest::heading() const
{
    const auto& lines = help()->printed().lines();
    return lines.empty() ? QString() : lines.front().text;
}

void HelpWindowTest::opensOnTheHomePage()
{
    open();
    QCOMPARE(help()->windowTitle(), QString("     Zorbel Help File"));
    QCOMPARE(help()->size(), QSize(599, 364));
    QCOMPARE(help()->pos(), m_window->pos() + QPoint(20, 70));
    QVERIFY(help()->windowFlags() & Qt::Tool);
    QCOMPARE(help()->page(), 1);
    QVERIFY(help()->printed().lines().empty());
    QVERIFY(title()->isVisible());
    QCOMPARE(title()->geometry(), QRect(24, 16, 137, 48));
    expectList(true);

    struct Expected {
        const char* name;
        const char* caption;
        QPoint at;
    };
    // The parts of "New Game:" stand indented under it; the links sit in a row at the foot.
    const Expected labels[] = { { "Label1", "System Req.", { 24, 76 } },
        { "Label3", "New Game:", { 24, 124 } }, { "Label4", "Number of Players", { 40, 148 } },
        { "Label7", "Timer On\\Off", { 40, 220 } }, { "Label8", "Timer Settings", { 40, 244 } },
        { "Label9", "GamePlay", { 24, 268 } }, { "Label10", "Cursors + BackGrounds", { 24, 292 } },
        { "Label11", "Final Note", { 24, 316 } }, { "Label12", "Home", { 392, 320 } },
        { "label13", "Back", { 448, 320 } }, { "label14", "Next", { 496, 320 } },
        { "label15", "Exit", { 544, 320 } } };
    for (const Expected& expected : labels) {
        QLabel* shown = label(expected.name);
        QVERIFY2(shown, expected.name);
        QCOMPARE(shown->text(), QString(expected.caption));
        QCOMPARE(shown->pos(), expected.at);
        QVERIFY(shown->font().underline());
        QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(128, 128, 255));
        // Sized to its text, so a click beside the words misses.
        QCOMPARE(shown->size(), shown->sizeHint());
        QCOMPARE(shown->cursor().hotSpot(), QPoint(12, 1));
        QCOMPARE(
            shown->cursor().pixmap().toImage(), QPixmap(resourceFile(Picture::hand)).toImage());
    }
    QCOMPARE(help()->palette().color(QPalette::Window), QColor(Qt::black));

    // Nothing is waiting to be drawn.
    m_scheduler->advance(100);
    QVERIFY(help()->printed().lines().empty());
    expectList(true);
}

void HelpWindowTest::labelsFollowTheirRules_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("list"); // the topic list and the title picture
    QTest::addColumn<QString>("heading");

    QTest::newRow("Back on the home page does nothing")
        << QStringList { "label13" } << 1 << true << QString();
    QTest::newRow("Home on the home page does nothing")
        << QStringList { "Label12" } << 1 << true << QString();
    QTest::newRow("Next on the home page opens page 2")
        << QStringList { "label14" } << 2 << false << "System Req.";
    QTest::newRow("Next on page 13 does nothing")
        << QStringList { "Label11", "label14" } << 13 << false << "Final Note";
    QTest::newRow("Back on page 2 returns home with the list and the picture")
        << QStringList { "Label1", "label13" } << 1 << true << QString();
    QTest::newRow("Home from a text page")
        << QStringList { "Label6", "Label12" } << 1 << true << QString();
    QTest::newRow("Next from page 10 reaches page 11") << QStringList { "Label9",
        "label14" } << 11 << false << "GamePlay   (Click Back for Page 1 of GamePlay)";
    QTest::newRow("Back from page 12 reaches page 11") << QStringList { "Label10",
        "label13" } << 11 << false << "GamePlay   (Click Back for Page 1 of GamePlay)";
    QTest::newRow("the Timer On\\Off label opens Timer On/Off")
        << QStringList { "Label7" } << 8 << false << "Timer On/Off";
    QTest::newRow("the Cursors + BackGrounds label opens Cursors & BackGrounds")
        << QStringList { "Label10" } << 12 << false << "Cursors & BackGrounds";
    QTest::newRow("an indented part of New Game:")
        << QStringList { "Label4" } << 5 << false << "Number of Players";
}

void HelpWindowTest::labelsFollowTheirRules()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    QFETCH(bool, list);
    QFETCH(QString, heading);
    open();
    for (const QString& name : clicks)
        clickAndDraw(name.toLatin1().constData());
    QCOMPARE(help()->page(), page);
    expectList(list);
    QCOMPARE(title()->isVisible(), list);
    QCOMPARE(title()->isEnabled(), list);
    QCOMPARE(this->heading(), heading);
    QVERIFY(help()->printed().lines().empty() == list);
}

void HelpWindowTest::aPageIsDrawnInTwoSteps()
{
    open();
    click("Label2");
    // Not during the click.
    expectList(true);
    QVERIFY(help()->printed().lines().empty());
    m_scheduler->advance(1);
    // First the list goes...
    expectList(false);
    QVERIFY(title()->isVisible());
    QVERIFY(help()->printed().lines().empty());
    m_scheduler->advance(1);
    // ...then the picture, and the page is drawn.
    QVERIFY(!title()->isVisible());
    QCOMPARE(heading(), QString("Introduction"));

    // Going home: the text stays until the second step clears it and brings the list back.
    click("Label12");
    m_scheduler->advance(1);
    expectList(false);
    QCOMPARE(heading(), QString("Introduction"));
    m_scheduler->advance(1);
    expectList(true);
    QVERIFY(title()->isVisible());
    QVERIFY(help()->printed().lines().empty());
}

void HelpWindowTest::pagingBetweenTextPagesNeverShowsTheList()
{
    open();
    clickAndDraw("Label1");
    for (int page = 3; page <= 13; ++page) {
        click("label14");
        for (int step = 0; step < 2; ++step) {
            m_scheduler->advance(1);
            expectList(false);
            QVERIFY(!title()->isVisible());
        }
        QCOMPARE(help()->page(), page);
    }
}

// Each page as the player sees it: the heading, then every line at its place, and none running
// off the window's right edge at the window's font.
void HelpWindowTest::everyPageIsPrintedAsItsTextStands()
{
    open();
    const QFontMetrics metrics(help()->printed().font());
    for (int page = 2; page <= 13; ++page) {
        clickAndDraw("label14");
        const std::vector<PlacedHelpLine> expected = placedLines(helpPage(page));
        const auto& printed = help()->printed().lines();
        QCOMPARE(printed.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QString text = QString::fromLatin1(
                expected[i].text.data(), static_cast<qsizetype>(expected[i].text.size()));
            QCOMPARE(printed[i].text, text);
            QCOMPARE(printed[i].left, 360);
            QCOMPARE(printed[i].top, expected[i].top);
            const int right = pixels(printed[i].left) + metrics.horizontalAdvance(text);
            QVERIFY2(
                right <= help()->width(), qPrintable(QString("page %1: %2").arg(page).arg(text)));
        }
        // The text stays clear of the links at the foot.
        QVERIFY(pixels(printed.back().top) + metrics.height() <= label("label15")->y());
    }
}

void HelpWindowTest::exitAndTheMainWindowCloseItAndItReopensAtHome()
{
    open();
    clickAndDraw("Label9");
    click("label15");
    QTRY_VERIFY(!help());

    open();
    clickAndDraw("Label11");
    QCOMPARE(help()->page(), 13);
    QPointer<HelpWindow> first = help();
    // A click on the main window makes it the active window.
    m_window->activateWindow();
    QTRY_VERIFY(!first);

    m_window->findChild<QAction*>("mnuHelpContents")->trigger();
    QVERIFY(help());
    QCOMPARE(help()->page(), 1);
    expectList(true);
    QVERIFY(title()->isVisible());
    QVERIFY(help()->printed().lines().empty());
}

void HelpWindowTest::itCannotBeDraggedAway()
{
    open();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    const QPoint place = help()->pos();
    help()->move(place + QPoint(200, 10)); // as the window manager moves a dragged window
    QCOMPARE(help()->pos(), place);
}

void HelpWindowTest::itPlacesItselfAgainWhenActivated()
{
    open();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    help()->move(m_window->pos() + QPoint(200, 10));
    // Another window, such as the browser, comes between without closing it.
    QWidget browser;
    browser.show();
    browser.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&browser));
    help()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    QCOMPARE(help()->pos(), m_window->pos() + QPoint(20, 70));
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
