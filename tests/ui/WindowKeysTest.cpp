// Guards every game window by keyboard on the real widgets: Enter, Space and Escape where a player
// expects them, Tab through the controls with a visible focus frame, and the menus by Alt and F10.

#include "MainWindowHarness.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/NewGameDialog.h"
#include "ui/windows/SetupErrorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace zorbel;

// Each test opens a window by the object name of a menu entry, moves the focus by hand or by Tab,
// sends keys to the widget that has it, and reads the result from widgets, game state or the
// harness's beep count. All of them work on the main window inside one harness, which is built
// afresh before each test and data row, so no count, setting or open window carries over. Closing
// is awaited with QTRY_VERIFY, which runs events while it polls. A pointer to a closed window is
// not used again: the tests ask the main window anew or open the window again.
class WindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_harness = std::make_unique<testing::MainWindowHarness>(); }
    void cleanup() { m_harness.reset(); }

    // Qt Test pairs this with the slot of the same name less _data, and runs that slot once for
    // each row, with init and cleanup around each run.
    void theErrorWindowClosesByItsKeys_data();
    void theErrorWindowClosesByItsKeys();
    void newGameEnterIsStartAndEscapeIsExit();
    void newGameTabFollowsTheFormWithAFrame();
    void aMatchStartsFromTheKeyboardAlone();
    void recordsTabReachesTheButtonsAndEscapeCloses();
    void recordsTypingInTheNameBoxLeavesTabAndEscape();
    void helpByKeys();
    void imageSettingsEnterIsOkAndEscapeIsExit();
    void theMenusOpenByAltAndF10_data();
    void theMenusOpenByAltAndF10();

private:
    MainWindow& window() { return m_harness->window; }
    // The menu entry and the GameWindow value must belong together: callers static_cast the result
    // to that window's class, and nothing checks the cast.
    QWidget* open(const char* entry, GameWindow kept) { return m_harness->openActive(entry, kept); }
    // Searches the whole tree below the parent and gives null when no child has both the name and
    // the type; callers use the result unchecked, so a renamed control stops the test there.
    template <typename T = QWidget> T* in(QWidget* parent, const char* name)
    {
        return parent->findChild<T*>(name);
    }
    // Null once the main window no longer holds the dialog, since qobject_cast passes null
    // through; the tests await closing by this.
    NewGameDialog* newGame()
    {
        return qobject_cast<NewGameDialog*>(window().window(GameWindow::newGame));
    }
    // The name of the control the focus frame stands around, once it has followed the focus.
    static QString framed(QWidget* window)
    {
        // The window must have a FocusFrame among its children. An empty name means that the frame
        // stands around nothing.
        QWidget* control = window->findChild<FocusFrame*>()->framed();
        return control ? control->objectName() : QString();
    }

    std::unique_ptr<testing::MainWindowHarness> m_harness;
};

void WindowKeysTest::theErrorWindowClosesByItsKeys_data()
{
    // The column's type must be the one QFETCH names, so the keys go in as int and are turned back
    // with Qt::Key.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void WindowKeysTest::theErrorWindowClosesByItsKeys()
{
    QFETCH(int, key);
    NewGameDialog* dialog = static_cast<NewGameDialog*>(open("mnuFileNew", GameWindow::newGame));
    // No player ticked: Start fails and the error window opens.
    QTest::mouseClick(in(dialog, "start"), Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, so waiting for null below proves that
    // the window is gone and not just hidden.
    const QPointer<SetupErrorWindow> error = dialog->errorWindow();
    QVERIFY(error);
    QVERIFY(QTest::qWaitForWindowActive(error));
    // A key with no meaning here must leave the window open; otherwise the rows would pass for a
    // window that closes at any key.
    QTest::keyClick(error.data(), Qt::Key_A);
    QVERIFY(error && error->isVisible());
    QTest::keyClick(error.data(), Qt::Key(key));
    QTRY_VERIFY(!error);
    // As with Continue, the dialog takes over.
    QTRY_VERIFY(newGame() && newGame()->isActiveWindow());
}

void WindowKeysTest::newGameEnterIsStartAndEscapeIsExit()
{
    NewGameDialog* dialog = static_cast<NewGameDialog*>(open("mnuFileNew", GameWindow::newGame));
    // Enter presses Start wherever the focus is but on Exit, even in a name box.
    in(dialog, "name1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(dialog->errorWindow());
    // The failed Start has beeped by now. The count is the baseline for the rest of the test: had
    // Enter on Exit pressed Start instead, it would have risen.
    const int beeps = m_harness->beeps;
    QVERIFY(beeps > 0);
    QTest::keyClick(dialog->errorWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->errorWindow());
    // Enter on Exit presses Exit.
    in(dialog, "exit")->setFocus();
    QTest::keyClick(in(dialog, "exit"), Qt::Key_Return);
    QTRY_VERIFY(!newGame());
    QCOMPARE(m_harness->beeps, beeps);

    // The first dialog is gone, so the pointer is taken again before any control is looked up.
    dialog = static_cast<NewGameDialog*>(open("mnuFileNew", GameWindow::newGame));
    in(dialog, "play2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!newGame());
    QCOMPARE(m_harness->beeps, beeps);
}

void WindowKeysTest::newGameTabFollowsTheFormWithAFrame()
{
    NewGameDialog* dialog = static_cast<NewGameDialog*>(open("mnuFileNew", GameWindow::newGame));
    // Nine controls, with play1 again at the end to prove that Tab wraps round from exit.
    const QString order[] = { "play1", "play2", "name1", "name2", "minutes", "timeon", "timeoff",
        "start", "exit", "play1" };
    in(dialog, "play1")->setFocus();
    for (const QString& name : order) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QCOMPARE(framed(dialog), name);
        // The frame stands clear around the control, over the dialog's picture.
        auto* frame = dialog->findChild<FocusFrame*>();
        // Containing the control without being equal to it means the frame is larger on at least
        // one side. Both boxes are relative to their parents, so the comparison needs the two to
        // share one.
        QVERIFY(frame->geometry().contains(in(dialog, qPrintable(name))->geometry()));
        QVERIFY(frame->geometry() != in(dialog, qPrintable(name))->geometry());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The loop pressed Tab once more after the last play1, so the focus is on play2 and one step
    // back must give play1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("play1"));
}

void WindowKeysTest::aMatchStartsFromTheKeyboardAlone()
{
    NewGameDialog* dialog = static_cast<NewGameDialog*>(open("mnuFileNew", GameWindow::newGame));
    in(dialog, "play1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Two players
    QVERIFY(in<QCheckBox>(dialog, "play2")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Selecting everything first makes the typed name replace whatever the box held instead of
    // adding to it.
    in<QComboBox>(dialog, "name1")->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "Ann");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    in<QComboBox>(dialog, "name2")->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "Bob");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    in<QComboBox>(dialog, "minutes")->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "2 minutes");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!newGame());
    // A refused Start beeps, so zero shows that the first Enter was accepted.
    QCOMPARE(m_harness->beeps, 0);
    // The typed text "2 minutes" must arrive in the match as the number 2.
    QCOMPARE(window().game().match().state().minutesPerQuarter, 2);
}

void WindowKeysTest::recordsTabReachesTheButtonsAndEscapeCloses()
{
    QWidget* records = open("mnuFileHighscores", GameWindow::records);
    in(records, "high")->setFocus();
    // Five names but four buttons: the fifth Tab leaves the second high, so the focus ends on stat
    // for the key press after the loop.
    for (const char* name : { "high", "stat", "rec", "exit", "high" }) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
        QCOMPARE(framed(records), QString(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Space or Enter presses the picture button with the focus, here stat.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(records->windowTitle(), QString("Player Statistics"));
    in(records, "rec")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(records->windowTitle(), QString("Game Records"));
    in(records, "exit")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(!window().window(GameWindow::records));

    // Another menu entry opens the same kind of window, held under the same GameWindow value.
    // Escape goes to the window itself this time, not to a button.
    records = open("mnuFileRecords", GameWindow::records);
    QTest::keyClick(records, Qt::Key_Escape);
    QTRY_VERIFY(!window().window(GameWindow::records));
}

void WindowKeysTest::recordsTypingInTheNameBoxLeavesTabAndEscape()
{
    QWidget* records = open("mnuFileStatistics", GameWindow::records);
    auto* playlist = in<QComboBox>(records, "playlist");
    playlist->setFocus();
    playlist->lineEdit()->selectAll();
    QTest::keyClicks(playlist, "Ann");
    QCOMPARE(playlist->currentText(), QString("Ann"));
    // Tab must leave the box even after typing, and the next stop is high, where the button order
    // begins.
    QTest::keyClick(playlist, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("high"));
    playlist->setFocus();
    QTest::keyClick(playlist, Qt::Key_Escape);
    QTRY_VERIFY(!window().window(GameWindow::records));
}

void WindowKeysTest::helpByKeys()
{
    auto* help = static_cast<HelpWindow*>(open("mnuHelpContents", GameWindow::help));
    // Moves the harness's scheduler on by 2; the test does so after each page turn, before it
    // reads the page.
    const auto draw = [this] { m_harness->scheduler.advance(2); };
    in(help, "Label1")->setFocus();
    QCOMPARE(framed(help), QString("Label1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Label2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Introduction
    draw();
    // Expected pages come from the link's own label, so the test holds if the help pages are
    // renumbered.
    QCOMPARE(help->page(), labelOf(HelpLink::introduction).page);
    QTest::keyClick(help, Qt::Key_PageDown);
    draw();
    QCOMPARE(help->page(), labelOf(HelpLink::introduction).page + 1);
    QTest::keyClick(help, Qt::Key_Backspace);
    draw();
    QCOMPARE(help->page(), labelOf(HelpLink::introduction).page);
    QTest::keyClick(help, Qt::Key_Home);
    draw();
    QCOMPARE(help->page(), HelpPages::homePage);
    // Tab reaches the foot's labels too; Space follows the one with the focus.
    in(help, "label14")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next from home
    draw();
    QCOMPARE(help->page(), labelOf(HelpLink::systemReq).page);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window().window(GameWindow::help));
}

void WindowKeysTest::imageSettingsEnterIsOkAndEscapeIsExit()
{
    // Held by reference, so the checks after each closing read the game's present settings.
    const Appearance& appearance = window().game().appearance();
    QWidget* settings = open("mnuOptionsBackGroundScene2", GameWindow::imageSettings);
    QTest::keyClick(settings, Qt::Key_Escape);
    QTRY_VERIFY(!window().window(GameWindow::imageSettings));
    // Choosing the scene in the menu changes nothing by itself: pic stays 0 after Escape and
    // becomes 2 only after Enter below.
    QCOMPARE(appearance.pic(), 0);

    settings = open("mnuOptionsBackGroundScene2", GameWindow::imageSettings);
    in(settings, "Check2")->setFocus();
    QCOMPARE(framed(settings), QString("Check2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Transparent
    // The focus is still on Check2, so Enter must act as OK without toggling the box back; the
    // transparent form below shows that the tick survived.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!window().window(GameWindow::imageSettings));
    QCOMPARE(appearance.pic(), 2);
    QCOMPARE(appearance.form(), SceneForm::transparent);
}

void WindowKeysTest::theMenusOpenByAltAndF10_data()
{
    QTest::addColumn<QKeySequence>("keys");
    // The name serves twice: mnuFile is the action's object name and, less mnu, the caption File
    // that iconText gives without its mnemonic mark.
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F: File") << QKeySequence("Alt+F") << "mnuFile";
    QTest::newRow("Alt+O: Options") << QKeySequence("Alt+O") << "mnuOptions";
    QTest::newRow("Alt+H: Help") << QKeySequence("Alt+H") << "mnuHelp";
    QTest::newRow("F10: File") << QKeySequence("F10") << "mnuFile";
}

void WindowKeysTest::theMenusOpenByAltAndF10()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, menu);
    QTest::keySequence(&window(), keys);
    QMenuBar* bar = window().menuBar();
    // Stops the test before the next line would follow a null action, as when the keys did not
    // reach the menu bar.
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->objectName(), menu);
    // The caption reads as the entry does; the letter is underlined, not shown.
    QCOMPARE(bar->activeAction()->iconText(), QString(menu).remove("mnu"));
    // An open popup takes the keyboard and mouse, so it is closed before the harness goes. The
    // condition covers keys that only highlight the bar's entry and open no popup.
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
}

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
