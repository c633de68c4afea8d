// Guards a menu shortcut pressed in another game window: that window closes and the one the entry
// opens stays open and active, though the window system hands activation to the main window first.

#include "MainWindowHarness.h"
#include "WindowManagerFocus.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace zorbel;

// Each data row opens a game window from its menu entry, presses a shortcut inside it, then waits
// until that window is destroyed and its successor is active. The other test goes on to activate
// the main window and expects the successor to close. Both create a WindowManagerFocus before
// opening a window and keep it until they end. The metatype declaration lets GameWindow values
// travel through the data table as QVariants.
Q_DECLARE_METATYPE(zorbel::GameWindow)

class MenuShortcutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as before each plain test, so no open window
    // carries over from one to the next.
    void init() { m_harness = std::make_unique<testing::MainWindowHarness>(); }
    void cleanup() { m_harness.reset(); }

    void aShortcutInAnotherWindowOpensItsWindowForGood_data();
    void aShortcutInAnotherWindowOpensItsWindowForGood();
    void theMainWindowsOwnActivationStillClosesWhatItOpened();

private:
    MainWindow& window() { return m_harness->window; }
    QWidget* openByMenu(const char* entry, GameWindow kept)
    {
        return m_harness->openActive(entry, kept);
    }

    std::unique_ptr<testing::MainWindowHarness> m_harness;
};

void MenuShortcutTest::aShortcutInAnotherWindowOpensItsWindowForGood_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<GameWindow>("first");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<GameWindow>("second");
    QTest::addColumn<QString>("caption");

    using enum GameWindow;
    QTest::newRow("Ctrl+S in High Scores: Player Statistics")
        << QByteArray("mnuFileHighscores") << records << QKeySequence("Ctrl+S") << records
        << "Player Statistics";
    QTest::newRow("F1 in Game Records: help")
        << QByteArray("mnuFileRecords") << records << QKeySequence("F1") << help
        << "     Zorbel Help File";
    // Both windows have the same GameWindow value and the same title here, so only the old pointer
    // turning null proves that a new window came.
    QTest::newRow("F1 in help: help again")
        << QByteArray("mnuHelpContents") << help << QKeySequence("F1") << help
        << "     Zorbel Help File";
    QTest::newRow("Ctrl+H in Image Settings: High Scores")
        << QByteArray("mnuOptionsBackGroundScene1") << imageSettings << QKeySequence("Ctrl+H")
        << records << "High Scores";
    QTest::newRow("Ctrl+N in High Scores: New Game")
        << QByteArray("mnuFileHighscores") << records << QKeySequence("Ctrl+N") << newGame
        << "New Game Settings...";
    QTest::newRow("Ctrl+N in Replays: New Game")
        << QByteArray("mnuFileReplays") << replays << QKeySequence("Ctrl+N") << newGame
        << "New Game Settings...";
}

void MenuShortcutTest::aShortcutInAnotherWindowOpensItsWindowForGood()
{
    QFETCH(QByteArray, entry);
    QFETCH(GameWindow, first);
    QFETCH(QKeySequence, keys);
    QFETCH(GameWindow, second);
    QFETCH(QString, caption);
    const testing::WindowManagerFocus windowManager;

    // QPointer turns null once its widget is destroyed, so the wait below checks destruction and
    // not mere hiding, even when the successor is found under the same GameWindow value.
    const QPointer<QWidget> before = openByMenu(entry.constData(), first);
    QVERIFY(before && before->isActiveWindow());
    QTest::keySequence(before.data(), keys);
    QTRY_VERIFY(!before);
    // The lookup is repeated on each poll, since the new window may not be there or not yet be
    // active; the null test has to come first.
    QTRY_VERIFY(window().window(second) && window().window(second)->isActiveWindow());
    // Held weakly, so that a close during processEvents makes the last check fail instead of
    // touching a dead widget.
    const QPointer<QWidget> after = window().window(second);
    QCOMPARE(after->windowTitle(), caption);
    // Whatever the window system still had to deliver has come, and the new window stands.
    QCoreApplication::processEvents();
    QVERIFY(after && after->isVisible() && after->isActiveWindow());
}

void MenuShortcutTest::theMainWindowsOwnActivationStillClosesWhatItOpened()
{
    const testing::WindowManagerFocus windowManager;
    const QPointer<QWidget> before = openByMenu("mnuFileHighscores", GameWindow::records);
    QTest::keySequence(before.data(), QKeySequence("Ctrl+S"));
    QTRY_VERIFY(window().window(GameWindow::records) != nullptr
        && window().window(GameWindow::records)->isActiveWindow());
    // The player comes back to the board: the rule closes the window as before.
    window().activateWindow();
    QTRY_VERIFY(!window().window(GameWindow::records));
}

QTEST_MAIN(MenuShortcutTest)
#include "MenuShortcutTest.moc"
