// Guards the game as a screen reader finds it, on the real windows in virtual time: every board
// control a named push button with a press action, unavailable while a click would do nothing; a
// whole match played by those actions alone; the board's texts (clock, panels, dice, ball, news)
// after each kind of event, and the events a reader hears; the notices, the windows' controls and
// the text drawn on windows by name.

#include "HeardEvents.h"
#include "MainWindowHarness.h"
#include "SaveFiles.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/RecordsWindow.h"
#include "ui/windows/SetupErrorWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace zorbel;
using testing::HeardEvents;

// Finds controls and texts through Qt's accessibility interfaces, acts on them with accessibility
// actions, and compares the names, roles and states that come back with the game's own widgets and
// match state. A fresh harness with its own main window serves every test and every data row, so
// nothing of a match carries over. Dice are queued before the press that uses them, and virtual
// time moves when a test advances the scheduler. Events gather in one shared list, which has to be
// emptied before an action whose events are to be counted.
Q_DECLARE_METATYPE(zorbel::Control)
Q_DECLARE_METATYPE(zorbel::Notice)
Q_DECLARE_METATYPE(QAccessible::Role)

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first init, so listening is already on when the first window is built.
    void initTestCase() { HeardEvents::listen(); }
    void init();
    void cleanup();
    void everyBoardControlIsANamedPushButton_data();
    void everyBoardControlIsANamedPushButton();
    void aControlIsUnavailableWhileAClickWouldDoNothing();
    void aWholeMatchIsPlayedByPressActionsAlone();
    void theBoardsTextsTellEachKindOfEvent();
    void noticesAreNamedByWhatTheyTell_data();
    void noticesAreNamedByWhatTheyTell();
    void windowControlsAreNamedByTheirLabels_data();
    void windowControlsAreNamedByTheirLabels();
    void aTickBoxTurnedOverByAReaderActsAsAClick();
    void aRecordsButtonIsPressedByItsAction();
    void textDrawnOnAWindowIsItsText();

private:
    // Qt keeps and owns the interface, so callers must not delete it. A null object gives a null
    // interface.
    static QAccessibleInterface* reader(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }
    // A window's printed text as a reader finds it (the windows hand their surface out read-only).
    static QAccessibleInterface* reader(const PrintSurface& surface)
    {
        // Qt's query takes a non-const object, so the const is cast away here; callers of this
        // overload only read from the result.
        return reader(const_cast<PrintSurface*>(&surface));
    }
    QAccessibleInterface* board() { return reader(&m_window->board()); }
    // The board's push button of that name, found through the board's children as a reader does.
    QAccessibleInterface* button(const QString& name)
    {
        // Takes the first button of that name in child order, whatever its state, so disabled and
        // hidden ones are found too. Names must therefore be unique on the board.
        for (int i = 0; i < board()->childCount(); ++i) {
            QAccessibleInterface* child = board()->child(i);
            if (child->role() == QAccessible::Button && child->text(QAccessible::Name) == name)
                return child;
        }
        // Null tells a caller that the board has no such button. Tests that expect it to exist
        // either verify this first or use the result directly.
        return nullptr;
    }
    // Both flags count, because a control may be out of use by being greyed or by being taken off
    // the board.
    static bool available(QAccessibleInterface* button)
    {
        return !button->state().disabled && !button->state().invisible;
    }
    static void press(QAccessibleInterface* button)
    {
        // Does the action without asking whether the button is available, which lets a test press
        // an unavailable one and see that nothing changes.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // The name must be one the board has, since the button found is used without a null check.
    void press(const char* name) { press(button(name)); }
    QString readout(Readout part)
    {
        return reader(m_window->board().readout(part))->text(QAccessible::Name);
    }
    // Time moves on, and the board is read once the change is over.
    void advance(int ms)
    {
        // Timers first, then the event queue: work done by a timer may post events, and these have
        // to be delivered before the board is read.
        m_harness->scheduler.advance(ms);
        QCoreApplication::processEvents();
    }
    void startTwoPlayerMatch()
    {
        // QVERIFY returns from this helper alone. If the start fails, the failure is recorded but
        // the calling test still runs on. The "1 minute" makes quarters of 60 seconds, so one
        // second of play shows 0:59.
        QVERIFY(m_window->game()
                    .start({ false, true, "Ann", "Bob", "1 minute", false, true }, 10)
                    .started());
        QCoreApplication::processEvents();
    }
    // A reference to the live match, so tests can write to its state as well as read it.
    MatchContext& match() { return m_window->game().match().context(); }

    // Owns the main window; m_window below merely points into it and is valid from init to
    // cleanup.
    std::unique_ptr<testing::MainWindowHarness> m_harness;
    MainWindow* m_window = nullptr;
};

void ScreenReaderTest::init()
{
    // QtTest calls init again for each data row, so each row also starts from an untouched window.
    m_harness = std::make_unique<testing::MainWindowHarness>();
    m_window = &m_harness->window;
    // Delivers what building the window has posted, so that the clearing below removes those
    // events too and the test starts with an empty list.
    QCoreApplication::processEvents();
    HeardEvents::all().clear();
}

void ScreenReaderTest::cleanup()
{
    // The window goes before the list is cleared, so events raised while it is torn down do not
    // reach the next test.
    m_harness.reset();
    HeardEvents::all().clear();
}

void ScreenReaderTest::everyBoardControlIsANamedPushButton_data()
{
    // QtTest fills the table before it calls init, so rows may hold plain values but nothing taken
    // from the window.
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("name");
    const std::pair<Control, const char*> buttons[] = { { Control::roll, "Roll" },
        { Control::swap, "Swap" }, { Control::kick, "Kick" }, { Control::bounce, "Centre bounce" },
        { Control::up1, "Pad 1 up" }, { Control::down1, "Pad 1 down" },
        { Control::lefty1, "Pad 1 left" }, { Control::right1, "Pad 1 right" },
        { Control::up2, "Pad 2 up" }, { Control::down2, "Pad 2 down" },
        { Control::lefty2, "Pad 2 left" }, { Control::right2, "Pad 2 right" } };
    // The button's name is also the row's name, so a failure says which button it was.
    for (const auto& [control, name] : buttons)
        QTest::newRow(name) << control << QString(name);
}

void ScreenReaderTest::everyBoardControlIsANamedPushButton()
{
    QFETCH(Control, control);
    QFETCH(QString, name);
    QAccessibleInterface* found = button(name);
    QVERIFY(found);
    // Ties the name to the right widget: two buttons with their names exchanged would pass a
    // search by name alone.
    QCOMPARE(found->object(), m_window->board().control(control));
    QCOMPARE(found->parent()->object(), &m_window->board());
    // The whole list is compared, so an extra action fails as surely as a missing press.
    QCOMPARE(found->actionInterface()->actionNames(),
        QStringList { QAccessibleActionInterface::pressAction() });
    // Before a match nothing can be pressed, and a reader still finds every button.
    QVERIFY(found->state().disabled);
    QVERIFY(!found->text(QAccessible::Description).isEmpty()); // the tool tip, naming the key
}

void ScreenReaderTest::aControlIsUnavailableWhileAClickWouldDoNothing()
{
    startTwoPlayerMatch();
    QVERIFY(available(button("Centre bounce")));
    QVERIFY(!available(button("Roll")));
    // Drops the events of the match's start, so the count below comes from the bounce alone.
    HeardEvents::all().clear();
    // Queued before the press that uses them. The higher first number gives player 1 the bounce; 2
    // and 8 would give it to player 2.
    m_harness->queue({ 8, 2 });
    press("Centre bounce");
    QCoreApplication::processEvents();
    QVERIFY(available(button("Roll")));
    QVERIFY(
        button("Centre bounce")->state().disabled || button("Centre bounce")->state().invisible);
    QVERIFY(HeardEvents::count(m_window->board().control(Control::roll), QAccessible::StateChanged)
        > 0);
    // Pressing an unavailable button does nothing, as a click would.
    const MatchState before = match().state;
    press("Kick");
    press("Swap");
    // The state before was taken as a copy, so any change made by the two presses would show here.
    QVERIFY(match().state == before);
    m_harness->queue({ 3, 2 });
    press("Roll");
    press("Pad 1 up");
    // The chosen arrow leaves the pad; a reader still finds it, no longer available.
    QVERIFY(button("Pad 1 up"));
    QVERIFY(!available(button("Pad 1 up")));
    // A choice on one pad leaves the same direction open on the other.
    QVERIFY(available(button("Pad 2 up")));
}

void ScreenReaderTest::aWholeMatchIsPlayedByPressActionsAlone()
{
    startTwoPlayerMatch();
    int kicks = 0;
    // The step limit only stops a match that hangs: 20000 steps of 250 ms are 5000 seconds,
    // against four quarters of one minute. Running into it does not fail by itself; the checks
    // after the loop do.
    for (int step = 0; step < 20000 && match().state.quarter <= 4; ++step) {
        // At most one branch is taken a step. When none of the three buttons is available, the
        // step just lets time pass.
        if (available(button("Centre bounce"))) {
            press("Centre bounce");
        } else if (available(button("Roll"))) {
            press("Roll");
        } else if (available(button("Kick"))) {
            // Each player kicks towards the goal it attacks: player 1 left, player 2 right.
            press(match().state.player == 1 ? "Pad 1 left" : "Pad 1 right");
            press("Pad 2 up");
            press("Swap");
            press("Kick");
            ++kicks;
        }
        advance(250);
    }
    // The loop ends on the quarter number, which says nothing about play, so this makes sure that
    // the match was really kicked through.
    QVERIFY(kicks > 20);
    QVERIFY(m_window->view().openNotice(Notice::FormEnd));
    QVERIFY2(readout(Readout::clock).endsWith("match over"), qPrintable(readout(Readout::clock)));
    // The points a reader hears are the points the board shows.
    const QRegularExpression points("(\\d+) points?;");
    const QString shown[] = { m_window->board().control(Control::t1)->text(),
        m_window->board().control(Control::t2)->text() };
    const Readout panels[] = { Readout::panel1, Readout::panel2 };
    for (int player = 0; player < 2; ++player) {
        // Picks the number just before "points;" or "point;". From "Ann: 1 goal 0 behinds, 6
        // points; marks 0" it takes 6 and passes over the goals and behinds.
        const QRegularExpressionMatch heard = points.match(readout(panels[player]));
        QVERIFY2(heard.hasMatch(), qPrintable(readout(panels[player])));
        QCOMPARE(heard.captured(1), shown[player]);
    }
    QVERIFY(readout(Readout::news).startsWith("Full time: "));
}

void ScreenReaderTest::theBoardsTextsTellEachKindOfEvent()
{
    // A goal kicked from beside the left goal by player 1, a step after the roll.
    const auto goalFromTheLeftEnd = [this] {
        // Gives whatever the step before set going time to finish before the state is changed by
        // hand.
        advance(5000);
        match().state.player = 1;
        match().placeBall({ 965, 3850 });
        // The 1 goes with pad 1 and the 0 with pad 2, so with both arrows left the ball moves a
        // single square, into the goal.
        m_harness->queue({ 1, 0 });
        press("Roll");
        press("Pad 1 left");
        press("Pad 2 left");
        press("Kick");
        advance(1);
    };
    // One event in the match: how to bring it about, and the texts the board must then show. The
    // name is used in failure messages.
    struct Step {
        const char* name;
        std::function<void()> happening;
        std::vector<std::pair<Readout, QString>> texts;
    };
    // The steps play one match in this order and each needs the state left by those before. The
    // bounce Ann wins in the second step, for example, is still counted as "bounces 1" in her
    // panel after the goal.
    const Step steps[] = {
        { "a match begins", [this] { startTwoPlayerMatch(); },
            { { Readout::ball, "ball at the centre, waiting for the centre bounce" },
                { Readout::news, "New match: Ann against Bob, centre bounce to start" } } },
        { "the bounce",
            [this] {
                m_harness->queue({ 8, 2 });
                press("Centre bounce");
                QCoreApplication::processEvents();
            },
            { { Readout::news, "Ann wins the centre bounce" },
                { Readout::panel1,
                    "Ann: 0 goals 0 behinds, 0 points; marks 0, bounces 1, free kicks 0" },
                { Readout::ball, "ball in Ann's possession, on the halfway line, centre row" } } },
        { "a roll",
            [this] {
                m_harness->queue({ 3, 2 });
                press("Roll");
                QCoreApplication::processEvents();
            },
            { { Readout::dice, "dice 3 and 2" } } },
        { "a second of play", [this] { advance(1000); },
            { { Readout::clock, "0:59, quarter 1" } } },
        { "a swap",
            [this] {
                press("Swap");
                QCoreApplication::processEvents();
            },
            { { Readout::dice, "dice 2 and 3" } } },
        { "a kick that lands",
            [this] {
                // After the swap the dice are 2 and 3. Pad 1 takes the ball 2 rows up and pad 2
                // takes it 3 squares right, from the halfway line to 7 squares from the right
                // goal.
                press("Pad 1 up");
                press("Pad 2 right");
                press("Kick");
                advance(1 + 250 * 12);
            },
            { { Readout::news,
                  "Ball lands 7 squares from the right goal, 2 rows above the centre row: Bob's "
                  "ball" },
                { Readout::ball,
                    "ball in Bob's possession, 7 squares from the right goal, 2 rows above the "
                    "centre row" } } },
        { "a goal", goalFromTheLeftEnd,
            { { Readout::news, "Goal for Ann, Ann 6, Bob 0" },
                { Readout::panel1,
                    "Ann: 1 goal 0 behinds, 6 points; marks 0, bounces 1, free kicks 0" } } },
        { "the quarter's end",
            [this] {
                advance(5000);
                // The goal has brought play back to a centre bounce, and this time the higher
                // number is Bob's.
                m_harness->queue({ 2, 8 });
                press("Centre bounce");
                m_harness->queue({ 3, 2 });
                press("Roll");
                // Puts the quarter at 59 of its 60 seconds, so the one second advanced next ends
                // it. The news then holds the bounce and the quarter's end in one text.
                match().state.secondsGoneInQuarter = match().state.secondsPerQuarter - 1;
                advance(1000);
            },
            { { Readout::news, "Bob wins the centre bounce. Quarter time: Ann 6, Bob 0" } } },
    };
    for (const Step& step : steps) {
        // Without this, an event from an earlier step could pass for one of this step.
        HeardEvents::all().clear();
        step.happening();
        for (const auto& [part, text] : step.texts) {
            const BoardText* shown = m_window->board().readout(part);
            QVERIFY2(
                readout(part) == text, qPrintable(QString("%1: %2").arg(step.name, readout(part))));
            // The right text on the board is not enough: a change of name carrying that very text
            // must also have been sent, or a reader would stay silent.
            QVERIFY2(HeardEvents::heard(shown, QAccessible::NameChanged, text), step.name);
            if (part == Readout::news)
                QVERIFY2(HeardEvents::heard(shown, QAccessible::Alert, text), step.name);
        }
    }
    // Every text stands on the board for a reader, the news as an alert.
    for (Readout part : { Readout::clock, Readout::panel1, Readout::panel2, Readout::dice,
             Readout::ball, Readout::news }) {
        QAccessibleInterface* text = reader(m_window->board().readout(part));
        QVERIFY(board()->indexOfChild(text) >= 0);
        QCOMPARE(text->role(),
            part == Readout::news ? QAccessible::AlertMessage : QAccessible::StaticText);
        // An accessible rectangle is in screen coordinates, so the board's screen origin is taken
        // off first. With the board at 100, 50, a text at 110, 60 is tested at 10, 10, and it must
        // lie wholly inside.
        QVERIFY(m_window->board().rect().contains(
            text->rect().translated(-m_window->board().mapToGlobal(QPoint(0, 0)))));
    }
}

void ScreenReaderTest::noticesAreNamedByWhatTheyTell_data()
{
    QTest::addColumn<Notice>("notice");
    QTest::addColumn<QString>("name");
    QTest::newRow("goal") << Notice::FormGoal << "Goal";
    // The two ends share one name, as do the two players' umpire notices below, so the row labels
    // are what tells them apart in a failure.
    QTest::newRow("behind at the left end") << Notice::FormPoint1 << "Behind";
    QTest::newRow("behind at the right end") << Notice::FormPoint2 << "Behind";
    QTest::newRow("umpire, player 1") << Notice::Form3 << "Umpire's decision: free kick";
    QTest::newRow("umpire, player 2") << Notice::Form4 << "Umpire's decision: free kick";
    QTest::newRow("quarter time") << Notice::Form1st << "Quarter time";
    QTest::newRow("half time") << Notice::Form2nd << "Half time";
    QTest::newRow("three-quarter time") << Notice::Form3rd << "Three-quarter time";
    QTest::newRow("the end") << Notice::FormEnd << "Full time";
}

void ScreenReaderTest::noticesAreNamedByWhatTheyTell()
{
    QFETCH(Notice, notice);
    QFETCH(QString, name);
    // Shown directly, with no match started, so the name must not depend on play.
    m_window->view().showNotice(notice);
    QCOMPARE(reader(m_window->view().openNotice(notice))->text(QAccessible::Name), name);
}

void ScreenReaderTest::windowControlsAreNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // The control is given by its object name, which the test passes to findChild. Window and
    // control together make the row's label, such as "Records stat".
    const auto row
        = [](const char* window, const char* control, QAccessible::Role role, const char* name) {
              QTest::addRow("%s %s", window, control) << window << control << role << name;
          };
    row("New Game", "play1", QAccessible::CheckBox, "1 player, against the computer");
    row("New Game", "play2", QAccessible::CheckBox, "2 players");
    // A list takes its name on the line a player types in.
    row("New Game", "name1", QAccessible::EditableText, "Player 1");
    row("New Game", "name2", QAccessible::EditableText, "Player 2");
    row("New Game", "minutes", QAccessible::EditableText, "Minutes a quarter");
    row("New Game", "timeon", QAccessible::CheckBox, "Timer on");
    row("New Game", "timeoff", QAccessible::CheckBox, "Timer off");
    row("Records", "high", QAccessible::Button, "High scores");
    row("Records", "stat", QAccessible::Button, "Player statistics");
    row("Records", "rec", QAccessible::Button, "Game records");
    row("Records", "exit", QAccessible::Button, "Exit");
    // This one is a picture that serves as a control, hence the graphic role where the other
    // windows have buttons and tick boxes.
    row("Setup error", "ok", QAccessible::Graphic, "Continue");
}

void ScreenReaderTest::windowControlsAreNamedByTheirLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    // Declared outside the branches so that the window built in the last one lives until its
    // control has been read.
    std::unique_ptr<SetupErrorWindow> errorWindow;
    QWidget* opened = nullptr;
    if (window == "New Game") {
        opened = m_harness->openActive("mnuFileNew", GameWindow::newGame);
    } else if (window == "Records") {
        opened = m_harness->openActive("mnuFileHighscores", GameWindow::records);
    } else {
        errorWindow = std::make_unique<SetupErrorWindow>(nullptr, ShownSize::normal(), QString());
        opened = errorWindow.get();
    }
    QWidget* widget = opened->findChild<QWidget*>(control);
    // An editable list hands typing to its inner line edit, and that is the widget whose role and
    // name are expected. The list's own interface would give another role.
    if (auto* list = qobject_cast<QComboBox*>(widget))
        widget = list->lineEdit();
    QAccessibleInterface* found = reader(widget);
    QCOMPARE(found->role(), role);
    QCOMPARE(found->text(QAccessible::Name), name);
}

void ScreenReaderTest::aTickBoxTurnedOverByAReaderActsAsAClick()
{
    QWidget* dialog = m_harness->openActive("mnuFileNew", GameWindow::newGame);
    const auto box = [dialog](const char* name) { return dialog->findChild<QCheckBox*>(name); };
    QAccessibleInterface* twoPlayers = reader(box("play2"));
    QCOMPARE(twoPlayers->actionInterface()->actionNames(),
        QStringList { QAccessibleActionInterface::toggleAction() });
    QVERIFY(!twoPlayers->state().checked);
    // The form answers as it answers a click: 2 ticked, then 1 instead of 2.
    twoPlayers->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(twoPlayers->state().checked);
    reader(box("play1"))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(box("play1")->isChecked());
    // Ticking one box must untick the other, and the interface taken earlier reads the box's
    // present state.
    QVERIFY(!twoPlayers->state().checked);
}

void ScreenReaderTest::aRecordsButtonIsPressedByItsAction()
{
    QWidget* records = m_harness->openActive("mnuFileHighscores", GameWindow::records);
    press(reader(records->findChild<QWidget*>("stat")));
    // The button changes the page within the same window, so the pointer can still be used for the
    // exit button.
    QCOMPARE(records->windowTitle(), QString("Player Statistics"));
    press(reader(records->findChild<QWidget*>("exit")));
    // Exit closes the window and the main window no longer gives one out, so records must not be
    // used after this.
    QVERIFY(!m_window->window(GameWindow::records));
}

void ScreenReaderTest::textDrawnOnAWindowIsItsText()
{
    HighScoreTable table;
    // Fills every place first, so that the two entries set below are the only ones with something
    // to print.
    table.fill(emptyTableEntry());
    table[0] = { "13/12/2026", "Ann", 120 };
    table[1] = { "13/12/2026", "Bob", 45 };
    // The scores must be saved before the window opens, since they reach it through the save
    // folder.
    QVERIFY(writeHighScores(m_window->game().saveFolder(), table));
    auto* records = qobject_cast<RecordsWindow*>(
        m_harness->openActive("mnuFileHighscores", GameWindow::records));
    QAccessibleInterface* rows = reader(records->printed());
    QCOMPARE(rows->role(), QAccessible::StaticText);
    // Pieces drawn on one row are joined by spaces and rows by line breaks. The empty entries add
    // no lines.
    QCOMPARE(
        rows->text(QAccessible::Name), QString("13/12/2026 Ann 120 Pts\n13/12/2026 Bob 45 Pts"));

    // Never shown on screen: the printed text can be read as soon as the window is built.
    SetupErrorWindow error(nullptr, ShownSize::normal(), QString());
    const QString rules = reader(error.printed())->text(QAccessible::Name);
    QVERIFY2(rules.startsWith("Number of Players?\nYou should have 1 or 2 Players Checked.\n"),
        qPrintable(rules));
    QVERIFY(rules.endsWith("Timer Setting?\nMust be either Checked On or Off."));

    AboutWindow about(nullptr, ShownSize::normal(), m_harness->folder.path());
    const QString aboutText = reader(about.printed())->text(QAccessible::Name);
    // Looks for the label alone, whatever text stands around it.
    QVERIFY2(aboutText.contains("Saved games: "), qPrintable(aboutText));
}

// Supplies a main that creates the application object the widgets need and then runs the test
// slots.
QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
