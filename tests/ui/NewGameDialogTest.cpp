// Guards the New Game dialog and its error window on the real widgets: the first opening, saved
// settings, the player and timer boxes, the difficulty, the name lists, every check, Exit leaving
// the match alone, every quarter length shown whole, and a whole match started from the dialog and
// played to its end.

#include "ui/windows/NewGameDialog.h"
#include "MainWindowHarness.h"
#include "SaveFiles.h"
#include "save/PlayerName.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/widgets/ShownSize.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zorbel;

// Drives the New Game dialog as a player would, by clicking its boxes and filling its lists, then
// reads the result from the labels, the match state or the save folder. Each test gets its own
// harness, and with it a main window and save folder of its own. Saved profiles and a prepared
// Setup file are written before the dialog opens. The helpers look the dialog up afresh on each
// call, so they may be used only while it is open: an accepted start or Exit removes it. One test
// skips the dialog and feeds names straight to the game, then measures the error window built from
// the answer.
class NewGameDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_harness = std::make_unique<testing::MainWindowHarness>(); }
    void cleanup() { m_harness.reset(); }

    void firstOpeningWithoutSavedSettings();
    void reopeningAppliesTheSavedSettings();
    void onePlayerNewNameIsABeginner();
    void twoPlayersAtThreeAndTwoHundredPlayAsAmateurs_data();
    void twoPlayersAtThreeAndTwoHundredPlayAsAmateurs();
    void theComputerCountsAsABeginner();
    void switchingTheTimerOffEmptiesTheDifficulty();
    void clickingTwoWhileOneIsTicked();
    void aRememberedComputerGivesWayToTheFirstPlayerInTwoPlayerMode();
    void aTypedNameDoesNotUpdateTheDifficulty();
    void everyQuarterLengthShowsWhole();
    void theTimerChoiceSaysOffIsPractice();
    void eachCheckBeepsAndShowsTheRules_data();
    void eachCheckBeepsAndShowsTheRules();
    void anUnsafeNameIsRefusedWithALineOfItsOwn();
    void eachRefusalSentenceHasRoomOfItsOwn_data();
    void eachRefusalSentenceHasRoomOfItsOwn();
    void exitDuringAMatchChangesNothingInIt();
    void aWholeMatchFromTheDialogToTheEndOfGame();

private:
    // Goes through the menu action, as the player does, and returns null if no NewGameDialog
    // stands under newGame afterwards.
    NewGameDialog* openDialog()
    {
        m_harness->window.findChild<QAction*>("mnuFileNew")->trigger();
        auto* dialog = qobject_cast<NewGameDialog*>(m_harness->window.window(GameWindow::newGame));
        return dialog;
    }
    // Dereferences the dialog without a check, so a test must not call this, or the helpers built
    // on it, once the dialog has closed.
    template <typename T> T* find(const char* name) { return dialog()->findChild<T*>(name); }
    NewGameDialog* dialog()
    {
        return qobject_cast<NewGameDialog*>(m_harness->window.window(GameWindow::newGame));
    }
    void click(const char* name) { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }
    // Picks a name as a player would from the list. Setting the index in code does not make Qt
    // emit activated, which stands for a user's choice, so it is emitted by hand. A failed check
    // here leaves only this helper, and the calling test runs on.
    void choose(const char* box, const QString& name)
    {
        auto* combo = find<QComboBox>(box);
        const int index = combo->findText(name);
        QVERIFY2(index >= 0, qPrintable(name));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Edits the text alone and emits no activated signal, which is what sets a typed name apart
    // from one picked with choose().
    void type(const char* box, const QString& text) { find<QComboBox>(box)->setEditText(text); }
    QStringList listed(const char* box)
    {
        QStringList names;
        for (int i = 0; i < find<QComboBox>(box)->count(); ++i)
            names << find<QComboBox>(box)->itemText(i);
        return names;
    }
    // Saves a profile that holds only a rank level. Callers do this before openDialog(), so that
    // the dialog finds the name when it opens.
    void profile(const std::string& name, int level)
    {
        writeProfile(m_harness->window.game().saveFolder(), name, PlayerProfile { level });
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }

    std::unique_ptr<testing::MainWindowHarness> m_harness;
};

void NewGameDialogTest::firstOpeningWithoutSavedSettings()
{
    NewGameDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("New Game Settings..."));
    QCOMPARE(dialog->pos(), m_harness->window.pos() + QPoint(160, 70));
    QCOMPARE(find<QComboBox>("name1")->currentText(), QString("Select"));
    QCOMPARE(find<QComboBox>("name2")->currentText(), QString("Select"));
    QCOMPARE(find<QComboBox>("minutes")->currentText(), QString("Select"));
    QVERIFY(!find<QCheckBox>("play1")->isChecked());
    QVERIFY(!find<QCheckBox>("play2")->isChecked());
    QVERIFY(!find<QCheckBox>("timeon")->isChecked());
    QVERIFY(find<QCheckBox>("timeoff")->isChecked());
    QCOMPARE(text("Label1"), QString());
}

void NewGameDialogTest::reopeningAppliesTheSavedSettings()
{
    // Only Ann gets a profile; Bob stays unknown, so the difficulty expected after reopening rests
    // on her 200.
    profile("Ann", 200);
    openDialog();
    click("play2");
    type("name1", "Ann");
    type("name2", "Bob");
    find<QComboBox>("minutes")->setEditText("3 minutes");
    click("timeon");
    click("start");
    // A closed dialog is the sign that the start was accepted; a refused one stays open.
    QVERIFY(!dialog());
    QCOMPARE(m_harness->window.game().match().state().minutesPerQuarter, 3);

    openDialog();
    QVERIFY(find<QCheckBox>("play2")->isChecked());
    QVERIFY(find<QCheckBox>("timeon")->isChecked());
    QCOMPARE(find<QComboBox>("name1")->currentText(), QString("Ann"));
    QCOMPARE(find<QComboBox>("name2")->currentText(), QString("Bob"));
    QCOMPARE(find<QComboBox>("minutes")->currentText(), QString("3 minutes"));
    // The names were typed the first time, yet the reopened dialog works out the difficulty from
    // the saved ones: Ann at 200 beside a new Bob gives Novice and 9 seconds.
    QCOMPARE(text("Label1"), QString("Novice"));
    QCOMPARE(text("timeshow"), QString("Novice 9 secs"));
}

void NewGameDialogTest::onePlayerNewNameIsABeginner()
{
    openDialog();
    click("play1");
    type("name1", "Newcomer");
    click("timeon");
    QCOMPARE(find<QComboBox>("name2")->currentText(), QString("Computer"));
    QCOMPARE(text("Label1"), QString("Beginner"));
    QCOMPARE(text("timeshow"), QString("Beginner 10 secs"));
    find<QComboBox>("minutes")->setEditText("1 minute");
    click("start");
    // The seconds shown in the label must be the ones the match receives: Beginner 10 secs becomes
    // secondsPerTurn 10.
    QCOMPARE(m_harness->window.game().match().state().secondsPerTurn, 10);
    QCOMPARE(m_harness->window.game().match().state().turnTimer, 1);
    QCOMPARE(m_harness->window.game().match().state().humanPlayers, 1);
}

void NewGameDialogTest::twoPlayersAtThreeAndTwoHundredPlayAsAmateurs_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Both orders are tried because the result must not depend on which box holds the stronger
    // player.
    QTest::newRow("higher first") << "Ann"
                                  << "Bob";
    QTest::newRow("higher second") << "Bob"
                                   << "Ann";
}

void NewGameDialogTest::twoPlayersAtThreeAndTwoHundredPlayAsAmateurs()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    profile("Ann", 300);
    profile("Bob", 200);
    openDialog();
    click("timeon");
    click("play2");
    // The names are picked last, with the timer and two-player boxes already set. With levels 300
    // and 200 the expected result follows the higher one: Amateur, 8 seconds.
    choose("name1", first);
    choose("name2", second);
    QCOMPARE(text("Label1"), QString("Amateur"));
    QCOMPARE(text("timeshow"), QString("Amateur 8 secs"));
    find<QComboBox>("minutes")->setEditText("2 minutes");
    click("start");
    QCOMPARE(m_harness->window.game().match().state().secondsPerTurn, 8);
}

void NewGameDialogTest::theComputerCountsAsABeginner()
{
    profile("Ann", 400);
    // The computer's saved level is set above Ann's on purpose. If it counted, 500 would outweigh
    // her 400; the expected ProAm with 7 seconds shows that it does not.
    profile("Computer", 500);
    openDialog();
    click("play1");
    click("timeon");
    choose("name1", "Ann");
    QCOMPARE(text("Label1"), QString("ProAm"));
    QCOMPARE(text("timeshow"), QString("ProAm 7 secs"));
    // The computer is never offered as a name.
    QVERIFY(!listed("name1").contains("Computer"));
}

void NewGameDialogTest::switchingTheTimerOffEmptiesTheDifficulty()
{
    openDialog();
    click("play1");
    click("timeon");
    QCOMPARE(text("Label1"), QString("Beginner"));
    click("timeoff");
    QVERIFY(find<QCheckBox>("timeoff")->isChecked());
    QVERIFY(!find<QCheckBox>("timeon")->isChecked());
    QCOMPARE(text("Label1"), QString());
    QCOMPARE(text("timeshow"), QString());
}

void NewGameDialogTest::clickingTwoWhileOneIsTicked()
{
    profile("Ann", 100);
    profile("Bob", 100);
    // A Computer profile exists too, so its absence from the list below shows that it was filtered
    // out and not merely missing.
    profile("Computer", 100);
    openDialog();
    click("play1");
    click("play2");
    QVERIFY(find<QCheckBox>("play2")->isChecked());
    QVERIFY(!find<QCheckBox>("play1")->isChecked());
    QCOMPARE(find<QComboBox>("name2")->currentText(), QString("Select"));
    QStringList offered = listed("name2");
    // Sorted so that the check covers which names are offered and not their order.
    offered.sort();
    QCOMPARE(offered, (QStringList { "Ann", "Bob" }));
    // A click on the ticked box leaves it ticked.
    click("play2");
    QVERIFY(find<QCheckBox>("play2")->isChecked());
}

void NewGameDialogTest::aRememberedComputerGivesWayToTheFirstPlayerInTwoPlayerMode()
{
    profile("Zed", 100);
    // The seven lines are the one-player box, the two-player box, both names, the quarter length,
    // timer on and timer off. This one therefore means one player, Ann against Computer, one
    // minute, timer off.
    replaceFile(m_harness->window.game().saveFolder().gameFolder() / "Setup",
        "1\r\n0\r\nAnn\r\nComputer\r\n1 minute\r\n0\r\n1\r\n");
    openDialog();
    QCOMPARE(find<QComboBox>("name2")->currentText(), QString("Computer"));
    click("play2");
    // Zed is the only name with a profile, which makes it the first player on offer; Ann appears
    // in Setup alone.
    QCOMPARE(find<QComboBox>("name2")->currentText(), QString("Zed"));
}

void NewGameDialogTest::aTypedNameDoesNotUpdateTheDifficulty()
{
    profile("Pro", 500);
    openDialog();
    click("play1");
    click("timeon");
    type("name1", "Pro");
    // Pro has a saved level of 500, but typing it leaves the label as it was. Starting does not
    // work it out again either: the match gets the Beginner's 10 seconds.
    QCOMPARE(text("Label1"), QString("Beginner"));
    find<QComboBox>("minutes")->setEditText("1 minute");
    click("start");
    QCOMPARE(m_harness->window.game().match().state().secondsPerTurn, 10);
}

void NewGameDialogTest::eachCheckBeepsAndShowsTheRules_data()
{
    QTest::addColumn<bool>("onePlayer");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QString>("minutes");
    // True means that one of the two timer boxes is ticked, not that the timer runs: the test then
    // clicks timeoff.
    QTest::addColumn<bool>("timer");
    QTest::addColumn<int>("beeps");
    QTest::newRow("player one named Computer") << true << "Computer"
                                               << "Computer"
                                               << "1 minute" << true << 1;
    QTest::newRow("the same name twice") << false << "Ann"
                                         << "Ann"
                                         << "1 minute" << true << 1;
    QTest::newRow("no quarter length") << true << "Ann"
                                       << ""
                                       << "Select" << true << 1;
    QTest::newRow("no timer box") << true << "Ann"
                                  << ""
                                  << "1 minute" << false << 1;
    // Two separate faults, the unchosen names and a quarter length outside the offered one to four
    // minutes, give two beeps; the two bad names together count once.
    QTest::newRow("names and quarter length") << false << "Select"
                                              << "Select"
                                              << "5 minutes" << true << 2;
}

void NewGameDialogTest::eachCheckBeepsAndShowsTheRules()
{
    QFETCH(bool, onePlayer);
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(QString, minutes);
    QFETCH(bool, timer);
    QFETCH(int, beeps);
    openDialog();
    click(onePlayer ? "play1" : "play2");
    type("name1", name1);
    // In one-player rows the second name is left to the dialog, and the name2 column is not used.
    if (!onePlayer)
        type("name2", name2);
    find<QComboBox>("minutes")->setEditText(minutes);
    if (timer)
        click("timeoff");
    else
        find<QCheckBox>("timeoff")->setChecked(false);
    click("start");
    QCOMPARE(m_harness->beeps, beeps);
    QVERIFY(dialog());
    SetupErrorWindow* error = dialog()->errorWindow();
    QVERIFY(error);
    QCOMPARE(error->windowTitle(), QString("New Game Settings error..."));
    const auto& lines = error->printed().lines();
    QCOMPARE(lines.size(), std::size_t(12));
    // The lines stand in six pairs: 300 units within a pair, 400 to the next, as in 225, 525, 925.
    const int tops[] = { 225, 525, 925, 1225, 1625, 1925, 2325, 2625, 3025, 3325, 3725, 4025 };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].top, tops[i]);
        QCOMPARE(lines[i].left, 360);
    }
    QCOMPARE(lines[3].text, QString("Enter in any name except  (Computer)"));
    // The extra name line is kept for names that cannot be saved; the ordinary rule breaks in this
    // table leave it empty.
    QVERIFY(error->nameProblem().isEmpty());
    // A refused start must not be remembered, so no Setup file may appear.
    QVERIFY(!std::filesystem::exists(m_harness->window.game().saveFolder().gameFolder() / "Setup"));

    // Continue closes it, and the dialog puts the remembered names back.
    QTest::mouseClick(error, Qt::LeftButton, {}, QPoint(100, 305));
    QTRY_VERIFY(!dialog()->errorWindow());
    QCOMPARE(find<QComboBox>("name1")->currentText(), QString("Select"));
}

void NewGameDialogTest::anUnsafeNameIsRefusedWithALineOfItsOwn()
{
    openDialog();
    click("play1");
    type("name1", "../../etc/evil");
    find<QComboBox>("minutes")->setEditText("1 minute");
    click("timeoff");
    click("start");
    QCOMPARE(m_harness->beeps, 1);
    QVERIFY(dialog()->errorWindow());
    QVERIFY(dialog()->errorWindow()->nameProblem().contains("/"));
    // The refusal comes before anything is stored: no player exists in the save folder afterwards.
    QVERIFY(m_harness->window.game().saveFolder().players().empty());
}

void NewGameDialogTest::eachRefusalSentenceHasRoomOfItsOwn_data()
{
    // Bytes and not QString, because the broken text row would not survive a conversion to Unicode
    // and back.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("aFolder"); // a folder of that name stands in the players folder
    // 64 characters is the longest name allowed, and W is a wide letter, so sentences that quote
    // such a name need about as much room as they can.
    const QByteArray longest(64, 'W');
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("outer spaces") << QByteArray(" Bob ") << false;
    // One space, 62 letters and one space make 64, so the spaces are the only fault and the length
    // is not.
    QTest::newRow("outer spaces round the longest name")
        << " " + QByteArray(62, 'W') + " " << false;
    QTest::newRow("a slash in the longest name") << QByteArray(63, 'W') + "/" << false;
    QTest::newRow("dots") << QByteArray("..") << false;
    QTest::newRow("control character") << QByteArray("Bo\tb") << false;
    QTest::newRow("broken text") << QByteArray("Bo\xff") << false;
    QTest::newRow("invisible character") << QByteArray("Bo\u200bb") << false;
    QTest::newRow("too many characters") << QByteArray(65, 'W') << false;
    // Each of these characters takes four bytes in UTF-8, so 64 of them pass the character limit
    // but make 256 bytes, one more than the 255 common file systems allow in a name.
    QTest::newRow("too long a file name") << QByteArray("\U0001F600").repeated(64) << false;
    QTest::newRow("a folder in the players folder") << longest << true;
}

void NewGameDialogTest::eachRefusalSentenceHasRoomOfItsOwn()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, aFolder);
    const std::string bytes = name.toStdString();
    Game& game = m_harness->window.game();
    if (aFolder)
        std::filesystem::create_directories(game.saveFolder().playersFolder() / bytes);
    // The other settings are valid: two players, Ann as the second, one minute, timer off. That
    // way exactly one problem comes back, the one about the name.
    const std::vector<std::string> problems
        = game.start({ false, true, bytes, "Ann", "1 minute", false, true }, 10).problems;
    QCOMPARE(problems.size(), std::size_t(1));
    const QString sentence = QString::fromStdString(problems.front());

    SetupErrorWindow window(nullptr, ShownSize::normal(), sentence);
    const QLabel* problem = window.findChild<QLabel*>("nameProblem");
    const QLabel* ok = window.findChild<QLabel*>("ok");
    // The window is never shown, so isVisible() would be false for its children; isVisibleTo()
    // asks whether the label would appear along with it.
    QVERIFY(problem->isVisibleTo(&window));
    // Below the twelve lines and the button, and inside the window.
    QVERIFY(problem->y() > ok->geometry().bottom());
    QCOMPARE(ok->pos(), ShownSize::normal().point(1440, 4520));
    QVERIFY(window.rect().contains(problem->geometry()));
    // The tall rectangle leaves the height open, so the result is what the wrapped text really
    // needs. The width matters as well: a long name without spaces cannot be broken between words
    // and could stick out sideways.
    const QRect wrapped = problem->fontMetrics().boundingRect(
        QRect(0, 0, problem->width(), 10000), Qt::TextWordWrap, problem->text());
    QVERIFY2(wrapped.width() <= problem->width() && wrapped.height() <= problem->height(),
        qPrintable(problem->text()));
    // The label may show a shortened sentence, but then the tool tip has to hold all of it.
    if (problem->text() != sentence)
        QCOMPARE(problem->toolTip(), sentence);
    const auto& lines = window.printed().lines();
    QCOMPARE(lines.size(), std::size_t(12));
    // The name line must not push the rules about: the last one still stands at 4025.
    QCOMPARE(lines.back().top, 4025);
}

void NewGameDialogTest::exitDuringAMatchChangesNothingInIt()
{
    QVERIFY(m_harness->window.game()
                .start({ true, false, "Ann", "Computer", "2 minutes", true, false }, 8)
                .started());
    openDialog();
    // These choices are the opposite of the running match, which has one player and the timer on,
    // so a value that leaked through Exit would show below.
    click("play2");
    click("timeoff");
    click("exit");
    QVERIFY(!dialog());
    const MatchState& s = m_harness->window.game().match().state();
    QCOMPARE(s.humanPlayers, 1);
    QCOMPARE(s.turnTimer, 1);
    QCOMPARE(s.secondsPerTurn, 8);
}

void NewGameDialogTest::aWholeMatchFromTheDialogToTheEndOfGame()
{
    openDialog();
    click("play1");
    type("name1", "Ann");
    find<QComboBox>("minutes")->setEditText("1 minute");
    click("timeon");
    click("start");
    QVERIFY(!dialog());
    MainWindow& window = m_harness->window;
    auto board = [&](Control c) { return window.board().control(c); };
    auto press = [&](Control c) { QTest::mouseClick(board(c), Qt::LeftButton); };
    // Ann clicks whatever the board offers: the bounce, or a turn straight right; the computer
    // plays its own turns.
    for (int step = 0; step < 4000 && window.game().match().state().quarter < 5; ++step) {
        if (board(Control::bounce)->isVisible() && board(Control::bounce)->isClickable()) {
            press(Control::bounce);
        } else if (board(Control::roll)->isClickable()
            && window.game().match().state().player == 1) {
            press(Control::roll);
            press(Control::right1);
            press(Control::up2);
            press(Control::kick);
        }
        // Game time moves only when the test advances the scheduler, and the computer's turns and
        // the end of the match depend on it.
        m_harness->scheduler.advance(250);
    }
    QCOMPARE(window.game().match().state().quarter, 5);
    QVERIFY(window.view().openNotice(Notice::FormEnd));
    QVERIFY(!board(Control::bounce)->isClickable());

    const SaveFolder& save = window.game().saveFolder();
    const auto ann = save.readProfile("Ann");
    const auto computer = save.readProfile("Computer");
    QVERIFY(ann && computer);
    // Neither player had a profile before, so the match itself must have created both, at level
    // 100 or above.
    QVERIFY(ann->rankLevel >= 100 && computer->rankLevel >= 100);
    const MatchState& s = window.game().match().state();
    // After a first match the best score is simply that match's final points.
    QCOMPARE(ann->bests[0], s.finalPoints1);
    QCOMPARE(computer->bests[0], s.finalPoints2);
    QVERIFY(save.readRecords().has_value());
    const auto high = save.readHighScores();
    QVERIFY(high.has_value());
    // Both scores enter an empty table, so the higher one has to lead it.
    QCOMPARE((*high)[0].value, std::max(s.finalPoints1, s.finalPoints2));
    // Read line by line: one player yes, two players no, Ann, Computer, one minute, timer on,
    // timer off no. The name filled in by the dialog is saved like a typed one.
    QCOMPARE(readWholeFile(save.gameFolder() / "Setup").value_or(""),
        std::string("1\r\n0\r\nAnn\r\nComputer\r\n1 minute\r\n1\r\n0\r\n"));
}

void NewGameDialogTest::everyQuarterLengthShowsWhole()
{
    openDialog();
    QLineEdit* line = find<QComboBox>("minutes")->lineEdit();
    // A text that does not fit scrolls with the cursor: drawn with the cursor at its end and at
    // its start, it looks the same only when it is whole.
    for (const QString length : { "4 minutes", "3 minutes", "2 minutes", "1 minute" }) {
        line->setText(length);
        line->setCursorPosition(int(length.size()));
        const QImage atEnd = line->grab().toImage();
        line->setCursorPosition(0);
        // Any scrolling would shift the letters between the two pictures, so they are compared
        // pixel by pixel.
        QVERIFY2(line->grab().toImage() == atEnd, qPrintable(length));
    }
}

// Beside the timer choice one line says that Off is practice: whole in its box, inside the
// dialog, and over no other control.
void NewGameDialogTest::theTimerChoiceSaysOffIsPractice()
{
    openDialog();
    auto* hint = find<QLabel>("practiceHint");
    QVERIFY(hint && hint->isVisible());
    QCOMPARE(hint->text(), QString("Off is practice: no rank, statistics or records"));
    // The height the wrapped text needs at the label's width must not exceed the height it has, or
    // the last line would be cut.
    QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());
    QVERIFY(dialog()->rect().contains(hint->geometry()));
    // Only direct children are compared, because their geometry is measured in the dialog's own
    // coordinates, like the hint's. Hidden widgets and the focus frame are left out.
    for (const QWidget* other : dialog()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != hint && other->isVisible() && !qobject_cast<const FocusFrame*>(other))
            QVERIFY2(
                !other->geometry().intersects(hint->geometry()), qPrintable(other->objectName()));
    }
}

QTEST_MAIN(NewGameDialogTest)
#include "NewGameDialogTest.moc"
