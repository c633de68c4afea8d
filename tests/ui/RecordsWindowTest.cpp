// Guards the records window on the real widgets: each File menu entry opening its view at its
// place, the picture buttons switching views and wiping the old rows, the rows a first match and a
// full table leave, the records before and after the first timed match, the player chooser, files
// that hold no whole table, dates of the locale's short form shown whole, and the window closing by
// `exit` and by the main window's activation.

#include "ui/windows/RecordsWindow.h"
#include "FilesUnder.h"
#include "MainWindowHarness.h"
#include "SaveFiles.h"
#include "save/PlayerName.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/widgets/ShownSize.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <fstream>
#include <tuple>

using namespace zorbel;

namespace {
// The widgets whose visibility is checked in each view. Label1 and Label12, the first and last of
// the twelve record names, stand for the whole column.
const char* const controlNames[] = { "playlist", "Label30", "Label20", "Label0", "Label1",
    "Label12", "high", "stat", "rec", "exit" };

// A line printed on the window, as (left, top, text).
using Printed = std::tuple<int, int, QString>;

// The game is shown at Normal: places in twips fall on these pixels.
constexpr ShownSize normal = ShownSize::normal();
} // namespace

// Each test drives the window through the main window's menu entries and its own buttons, then
// reads back the lines it printed. Those lines form one flat list, so tests find a row by
// arithmetic: four lines to a high score (date, name, score, "Pts"), two to a statistic (name,
// value) and three to a record (date, player, value). Positions are in twips, with rows 360 apart.
class RecordsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A new harness for each test gives it its own save folder, so the matches and files of one
    // test cannot show up in the tables of the next.
    void init() { m_harness = std::make_unique<testing::MainWindowHarness>(); }
    void cleanup() { m_harness.reset(); }

    void eachMenuEntryOpensItsViewAtItsPlace_data();
    void eachMenuEntryOpensItsViewAtItsPlace();
    void thePictureButtonsSwitchViewsAndWipeTheOldRows();
    void aFirstMatchLeavesTwoHighScoreRows();
    void aFullTableOfLongNamesEndsAt4530();
    void theRecordsBeforeAndAfterTheFirstTimedMatch();
    void aRecordsDateShowsWholeBetweenItsNameAndItsPlayer();
    void aDateInTheLocalesShortFormShowsWhole_data();
    void aDateInTheLocalesShortFormShowsWhole();
    void theChooserListsEveryPlayerAndShowsOnlyFinishedProfiles();
    void aFileWithoutAWholeTableShowsTheHeaderAlone_data();
    void aFileWithoutAWholeTableShowsTheHeaderAlone();
    void exitAndTheMainWindowsActivationCloseIt();
    void itReturnsToItsPlaceWhenActivated();

private:
    MainWindow& window() { return m_harness->window; }
    const SaveFolder& save() { return window().game().saveFolder(); }
    RecordsWindow* open(const char* entry)
    {
        // The entry is triggered as an action, so no menu has to be opened. The result is null if
        // no records window came up. A window that fails to become active only earns a warning
        // here; tests that depend on activation wait for it again themselves.
        window().findChild<QAction*>(entry)->trigger();
        RecordsWindow* opened = records();
        if (opened && !QTest::qWaitForWindowActive(opened))
            qWarning("the records window did not become active");
        return opened;
    }
    RecordsWindow* records()
    {
        // Looked up afresh at each call, so it turns null once the window has closed. Tests wait
        // for that with QTRY_VERIFY(!records()).
        return qobject_cast<RecordsWindow*>(window().window(GameWindow::records));
    }
    template <typename T = QWidget> T* find(const char* name)
    {
        // The window must be open, since records() is used unchecked. The result is null if no
        // child has both this name and the type T.
        return records()->findChild<T*>(name);
    }
    void click(const char* name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    // Picks the name from the chooser's open list with the mouse, as a player would.
    void choose(const QString& name)
    {
        auto* playlist = find<QComboBox>("playlist");
        const int index = playlist->findText(name);
        // A failed check returns from this helper only: the test is marked as failed, but its
        // caller carries on with the next line.
        QVERIFY2(index >= 0, qPrintable(name));
        playlist->showPopup();
        QAbstractItemView* list = playlist->view();
        QTRY_VERIFY(list->isVisible());
        // The popup must be showing before an item has a place to click. The rectangle is in the
        // viewport's coordinates, so the click goes to the viewport and not to the list itself.
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // The popup closing shows that the click was taken, so the caller can read the new rows
        // straight away.
        QTRY_VERIFY(!list->isVisible());
    }
    // Whether the line an empty view shows says that, whole, in the window.
    bool whyEmptySays(const QString& sentence)
    {
        // Matching text alone would not prove that the player can read it. The height the wrapped
        // sentence needs at the label's width must fit the label, and the label must lie inside
        // the window.
        auto* line = find<QLabel>("WhyEmpty");
        return line->isVisible() && line->text() == sentence
            && line->heightForWidth(line->width()) <= line->height()
            && records()->rect().contains(line->geometry());
    }
    std::vector<Printed> printed()
    {
        // A copy of the lines as they are now, which stays the same when the window switches
        // views. Tuples let a whole line, place and text together, be compared at once.
        std::vector<Printed> lines;
        for (const PrintSurface::Line& line : records()->printed().lines())
            lines.emplace_back(line.left, line.top, line.text);
        return lines;
    }
    QStringList listed()
    {
        QStringList names;
        auto* playlist = find<QComboBox>("playlist");
        for (int i = 0; i < playlist->count(); ++i)
            names << playlist->itemText(i);
        return names;
    }
    // Plays out the last second of a match between Ann and Bob, Ann on 120 points, Bob on 45.
    void finishAMatch(bool timerOn)
    {
        // The last two settings are opposites, so exactly one of them is on whichever kind of
        // match is asked for.
        QVERIFY(window()
                    .game()
                    .start({ false, true, "Ann", "Bob", "1 minute", timerOn, !timerOn }, 10)
                    .started());
        MatchContext& match = window().game().match().context();
        match.setCounter(Control::t1, 120);
        match.setCounter(Control::t2, 45);
        // Puts the match one second from its end: the fourth quarter, with 59 of its 60 seconds
        // gone. Advancing the harness's scheduler by 1000 ms plays that second without real
        // waiting, and the quarter reaching 5 shows that the match is over.
        match.state.quarter = 4;
        match.state.secondsPerQuarter = 60;
        match.state.secondsGoneInQuarter = 59;
        match.timers.clockTimer.start();
        m_harness->scheduler.advance(1000);
        QCOMPARE(match.state.quarter, 5);
    }
    void put(const char* relative, const std::string& bytes)
    {
        // Binary mode keeps "\r\n" and odd bytes exactly as given. The stream is a temporary, so
        // the file is flushed and closed by the end of this statement, before any window reads it.
        std::ofstream(save().root() / relative, std::ios::binary) << bytes;
    }

    std::unique_ptr<testing::MainWindowHarness> m_harness;
};

void RecordsWindowTest::eachMenuEntryOpensItsViewAtItsPlace_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    // The names from controlNames that must be visible. Any name left out of a row must be hidden
    // in that view.
    QTest::addColumn<QStringList>("shown");
    const QStringList buttons { "high", "stat", "rec", "exit" };
    // The records table holds "0" before any timed match, so its view shows no record names.
    QTest::newRow("High Scores, Ctrl+H") << "mnuFileHighscores"
                                         << "High Scores" << QStringList { "Label20" } + buttons;
    QTest::newRow("Statistics, Ctrl+S")
        << "mnuFileStatistics"
        << "Player Statistics" << QStringList { "playlist", "Label30" } + buttons;
    QTest::newRow("Records, Ctrl+R") << "mnuFileRecords"
                                     << "Game Records" << QStringList { "Label0" } + buttons;
}

void RecordsWindowTest::eachMenuEntryOpensItsViewAtItsPlace()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QStringList, shown);
    RecordsWindow* opened = open(qPrintable(entry));
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QString("Form10"));
    QCOMPARE(opened->windowTitle(), caption);
    // The place is an offset from the main window's position, converted from twips to pixels.
    QCOMPARE(opened->pos(), window().pos() + normal.point(2410, 1040));
    QCOMPARE(opened->size(), normal.size(4695, 5415));
    QVERIFY(QTest::qWaitForWindowActive(opened));
    for (const char* name : controlNames) {
        QVERIFY2(find(name), name);
        // Compared both ways, so a control left showing from another view fails just as a missing
        // one does.
        QCOMPARE(find(name)->isVisible(), shown.contains(name));
    }
    QCOMPARE(find("playlist")->isEnabled(), shown.contains("playlist"));
    QCOMPARE(find("exit")->geometry(), normal.rect(3480, 4920, 975, 360));
    // No match has been played, so neither table has rows to print, and the statistics wait until
    // a player is chosen.
    QVERIFY(printed().empty());
}

void RecordsWindowTest::thePictureButtonsSwitchViewsAndWipeTheOldRows()
{
    // A timed match fills both tables, so each view has rows that the next one must wipe. The
    // files are read after the match and before the window opens, so any later difference comes
    // from looking.
    finishAMatch(true);
    const auto filesBefore = testing::filesUnder(save().root());
    const auto highBefore = readWholeFile(save().gameFolder() / "High");
    const auto recordsBefore = readWholeFile(save().gameFolder() / "Records");

    open("mnuFileHighscores");
    // Two players with four lines each.
    QCOMPARE(printed().size(), std::size_t(8));
    click("stat");
    QCOMPARE(records()->windowTitle(), QString("Player Statistics"));
    QVERIFY(printed().empty());
    QVERIFY(find("playlist")->isVisible() && find("playlist")->isEnabled());
    QVERIFY(!find("Label20")->isVisible());
    choose("Ann");
    // Twelve statistics, each a name and a value.
    QCOMPARE(printed().size(), std::size_t(24));
    click("rec");
    QCOMPARE(records()->windowTitle(), QString("Game Records"));
    // Twelve records of three lines each. Had Ann's 24 lines been kept, there would be 60 here.
    QCOMPARE(printed().size(), std::size_t(36));
    QCOMPARE(printed().front(), Printed(1560, 600, "13/12/2026"));
    QVERIFY(!find("playlist")->isVisible() && !find("playlist")->isEnabled());
    QVERIFY(find("Label12")->isVisible());
    click("high");
    QCOMPARE(records()->windowTitle(), QString("High Scores"));
    QCOMPARE(printed().size(), std::size_t(8));
    QVERIFY(!find("Label12")->isVisible());

    // Looking changes nothing on disk.
    QCOMPARE(testing::filesUnder(save().root()), filesBefore);
    QCOMPARE(readWholeFile(save().gameFolder() / "High"), highBefore);
    QCOMPARE(readWholeFile(save().gameFolder() / "Records"), recordsBefore);
}

void RecordsWindowTest::aFirstMatchLeavesTwoHighScoreRows()
{
    finishAMatch(false);
    open("mnuFileHighscores");
    // Only the two players' rows are printed, highest score first; the unused places in the table
    // leave no lines. The second row is at 570 + 360 = 930.
    const std::vector<Printed> expected { { 480, 570, "13/12/2026" }, { 1870, 570, "Ann" },
        { 3480, 570, "120" }, { 3870, 570, "Pts" }, { 480, 930, "13/12/2026" },
        { 1870, 930, "Bob" }, { 3480, 930, "45" }, { 3870, 930, "Pts" } };
    QCOMPARE(printed(), expected);
}

void RecordsWindowTest::aFullTableOfLongNamesEndsAt4530()
{
    HighScoreTable table;
    // The scores fall from 300 to 289, so the table is already in order. The index at the end of
    // each name tells which row was printed.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = { "31/12/2026", std::string(60, 'W') + std::to_string(i), 300 - int(i) };
    QVERIFY(writeHighScores(save(), table));
    open("mnuFileHighscores");
    const std::vector<Printed> rows = printed();
    // Twelve rows of four lines. The last row starts at index 11 × 4 = 44 and stands at 570 + 11 ×
    // 360 = 4530.
    QCOMPARE(rows.size(), std::size_t(48));
    QCOMPARE(rows[44], Printed(480, 4530, "31/12/2026"));
    QCOMPARE(rows[45], Printed(1870, 4530, QString(60, 'W') + "11"));
    QCOMPARE(rows[47], Printed(3870, 4530, "Pts"));
    // A long name ends short of the score beside it; the date and score are drawn whole.
    const PrintSurface& surface = records()->printed();
    // The printed line keeps the full name, as rows[45] shows; shownText() gives what is drawn,
    // here cut short with an ellipsis (U+2026). It must be narrower than the gap between the name
    // column at 1870 and the score column at 3480.
    const QString name = surface.shownText(45);
    QVERIFY2(name.startsWith("WWW") && name.endsWith(QChar(0x2026)), qPrintable(name));
    QVERIFY(
        QFontMetrics(surface.font()).horizontalAdvance(name) < normal.size(3480 - 1870, 0).width());
    QCOMPARE(surface.shownText(44), QString("31/12/2026"));
    QCOMPARE(surface.shownText(46), QString("289"));
}

void RecordsWindowTest::theRecordsBeforeAndAfterTheFirstTimedMatch()
{
    open("mnuFileRecords");
    QVERIFY(printed().empty());
    QVERIFY(find("Label0")->isVisible());
    QVERIFY(!find("Label1")->isVisible());
    QVERIFY(whyEmptySays("No records yet: they come from timed matches."));
    // The window is closed and gone before the match is played, so the next opening has to show
    // the new records and find() cannot look in the old window.
    window().activated();
    QTRY_VERIFY(!records());

    finishAMatch(true);
    open("mnuFileRecords");
    for (int i = 1; i <= 12; ++i) {
        auto* name = find<QLabel>(qPrintable(QString("Label%1").arg(i)));
        QVERIFY(name->isVisible());
        // The names share the rows' spacing: Label3 is at 600 + 2 × 360 = 1320, the same height as
        // the lines from index 2 × 3 = 6 checked below.
        QCOMPARE(name->pos(), normal.point(240, 600 + 360 * (i - 1)));
    }
    QCOMPARE(find<QLabel>("Label1")->text(), QString("High Rank"));
    QCOMPARE(find<QLabel>("Label12")->text(), QString("Low F/Kicks"));
    QVERIFY(!find("WhyEmpty")->isVisible());
    const std::vector<Printed> rows = printed();
    QCOMPARE(rows.size(), std::size_t(36));
    // Best Score, on the row of its name: Ann's 120.
    QCOMPARE(rows[6], Printed(1560, 1320, "13/12/2026"));
    QCOMPARE(rows[7], Printed(2760, 1320, "Ann"));
    QCOMPARE(rows[8], Printed(3960, 1320, "120"));
}

// Every record's date, with its four-figure year, is drawn whole: clear of the widest record name
// on its left and short of the player's name on its right, which a name as long as the game takes
// does not reach past the value either.
void RecordsWindowTest::aRecordsDateShowsWholeBetweenItsNameAndItsPlayer()
{
    ScoreTable table;
    // The worst case for every column: the longest name the game takes, in wide letters, and a
    // value of four figures.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = { "31/12/2026", std::string(longestPlayerName, 'W'), 1888 };
    QVERIFY(writeRecords(save(), table));
    open("mnuFileRecords");
    const PrintSurface& surface = records()->printed();
    const QFontMetrics metrics(surface.font());
    const int gap = 4; // pixels between one column's words and the next column's
    int namesEnd = 0;
    for (int i = 1; i <= 12; ++i) {
        const QLabel* name = find<QLabel>(qPrintable(QString("Label%1").arg(i)));
        // The right edge of the words themselves, not of the label, whose box may be wider than
        // its text. The largest of the twelve is the edge that every date must clear.
        namesEnd = std::max(
            namesEnd, name->x() + QFontMetrics(name->font()).horizontalAdvance(name->text()));
    }
    const std::vector<Printed> rows = printed();
    QCOMPARE(rows.size(), std::size_t(36));
    for (std::size_t row = 0; row < 12; ++row) {
        // The printed places are in twips and need pixels() before they are compared with measured
        // text; `namesEnd` is already in pixels.
        const auto& [dateLeft, top, date] = rows[3 * row];
        const int playerLeft = std::get<0>(rows[3 * row + 1]);
        const int valueLeft = std::get<0>(rows[3 * row + 2]);
        QCOMPARE(surface.shownText(3 * row), QString("31/12/2026"));
        QVERIFY2(namesEnd + gap <= pixels(dateLeft), qPrintable(QString::number(namesEnd)));
        QVERIFY2(pixels(dateLeft) + metrics.horizontalAdvance(date) + gap <= pixels(playerLeft),
            qPrintable(QString::number(metrics.horizontalAdvance(date))));
        const QString player = surface.shownText(3 * row + 1);
        // The ellipsis proves that the name really was too long for its column. What is left of it
        // must still end before the value starts.
        QVERIFY2(player.endsWith(QChar(0x2026)), qPrintable(player));
        QVERIFY(pixels(playerLeft) + metrics.horizontalAdvance(player) <= pixels(valueLeft));
        QCOMPARE(surface.shownText(3 * row + 2), QString("1888"));
        QVERIFY(pixels(valueLeft) + metrics.horizontalAdvance("1888") <= records()->width());
    }
}

void RecordsWindowTest::theChooserListsEveryPlayerAndShowsOnlyFinishedProfiles()
{
    // Starting a match is enough to put Ann and Computer in the chooser. It is never finished, so
    // neither has any statistics to show.
    QVERIFY(window()
                .game()
                .start({ true, false, "Ann", "Computer", "1 minute", true, false }, 10)
                .started());
    QVERIFY(writeProfile(save(), "bob", PlayerProfile { 500, 610, { 90 }, { 150 } }));
    open("mnuFileStatistics");
    // "Select" is shown before any choice but is not an entry in the list. The order ignores case:
    // by character codes "bob" would come after "Computer".
    QCOMPARE(find<QComboBox>("playlist")->currentText(), QString("Select"));
    QCOMPARE(listed(), (QStringList { "Ann", "bob", "Computer" }));

    choose("bob");
    // Lines come in pairs, so index 4 is the name on the third row, at 600 + 2 × 360 = 1320, and
    // index 5 its value: the 90 written into bob's profile above.
    QCOMPARE(printed().size(), std::size_t(24));
    QCOMPARE(printed()[1], Printed(3540, 600, "Pro"));
    QCOMPARE(printed()[4], Printed(600, 1320, "Average Score"));
    QCOMPARE(printed()[5], Printed(3480, 1320, "90"));
    // Ann has never finished a timed match: her level is 0, and the old rows go all the same.
    choose("Ann");
    // Bob's 24 lines were showing until now, so an empty list proves that they were wiped and not
    // merely left undrawn.
    QVERIFY(printed().empty());
    QVERIFY(whyEmptySays("Ann has not played a timed match yet."));
    choose("bob");
    QVERIFY(!printed().empty());
    QVERIFY(!find("WhyEmpty")->isVisible());
    // A profile deleted since the list was made shows nothing.
    std::filesystem::remove(save().playersFolder() / "Computer");
    choose("Computer");
    QVERIFY(printed().empty());
    QVERIFY(whyEmptySays("Computer has not played a timed match yet."));
    // The other views do not keep the line.
    click("high");
    QVERIFY(!find("WhyEmpty")->isVisible());
}

void RecordsWindowTest::aFileWithoutAWholeTableShowsTheHeaderAlone_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("header");
    // One complete entry of three lines, where a whole table has twelve.
    QTest::newRow("High cut off after one entry")
        << "mnuFileHighscores"
        << "Save/Game/High" << QByteArray("13/12/2026\r\nAnn\r\n120\r\n") << "Label20";
    // The number of entries is right this time, so the score that is not a number is the only
    // thing wrong.
    QTest::newRow("High with a name where a score goes")
        << "mnuFileHighscores"
        << "Save/Game/High" << QByteArray("13/12/2026\r\nAnn\r\nBob\r\n").repeated(12) << "Label20";
    QTest::newRow("Records empty") << "mnuFileRecords"
                                   << "Save/Game/Records" << QByteArray() << "Label0";
    // The length is given because the bytes contain a zero, which would otherwise end the array
    // after two of the five.
    QTest::newRow("Records of noise")
        << "mnuFileRecords"
        << "Save/Game/Records" << QByteArray("\xff\xfe\0zz", 5) << "Label0";
}

void RecordsWindowTest::aFileWithoutAWholeTableShowsTheHeaderAlone()
{
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, header);
    // `file` is named from the harness's folder and put() writes from the save folder, so "Save/"
    // is removed for put(). Both paths lead to the same file.
    const std::filesystem::path path = m_harness->folder.path() / file.toStdString();
    put(qPrintable(QString(file).remove("Save/")), bytes.toStdString());
    open(qPrintable(entry));
    QVERIFY(printed().empty());
    QVERIFY(find(qPrintable(header))->isVisible());
    QVERIFY(!find("Label1")->isVisible());
    // Opening the view must leave a file it cannot use as it was, byte for byte.
    QCOMPARE(readWholeFile(path), std::optional<std::string>(bytes.toStdString()));
}

void RecordsWindowTest::aDateInTheLocalesShortFormShowsWhole_data()
{
    QTest::addColumn<QString>("date");
    // The dates are written into the table as plain text, so the test does not depend on the
    // locale of the machine that runs it.
    QTest::newRow("day/month/year") << "31/12/2026";
    QTest::newRow("C.UTF-8: day, month's name, year") << "14 Dec 2026";
    QTest::newRow("a wide month's name") << "28 May 2026";
}

void RecordsWindowTest::aDateInTheLocalesShortFormShowsWhole()
{
    QFETCH(QString, date);
    ScoreTable table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = { date.toStdString(), std::string(longestPlayerName, 'W'), 1888 };
    QVERIFY(writeRecords(save(), table));
    open("mnuFileRecords");
    const PrintSurface& surface = records()->printed();
    const std::vector<Printed> rows = printed();
    QCOMPARE(rows.size(), std::size_t(36));
    for (std::size_t row = 0; row < 12; ++row) {
        QCOMPARE(surface.shownText(3 * row), date);
        // Whole, and clear of the player's column.
        const int dateLeft = std::get<0>(rows[3 * row]);
        const int playerLeft = std::get<0>(rows[3 * row + 1]);
        // Measured in the font this line is drawn in, which need not be the window's own, so the
        // check also holds for a date drawn in other letters.
        QVERIFY(pixels(dateLeft) + QFontMetrics(surface.shownFont(3 * row)).horizontalAdvance(date)
            <= pixels(playerLeft));
        // The long name beside it is still cut in the window's own letters.
        QCOMPARE(surface.shownFont(3 * row + 1), surface.font());
    }
}

void RecordsWindowTest::exitAndTheMainWindowsActivationCloseIt()
{
    open("mnuFileHighscores");
    click("exit");
    // The window must be gone before the next view is opened, or open() could find the old one.
    QTRY_VERIFY(!records());
    open("mnuFileStatistics");
    QVERIFY(records());
    // Calls the main window's handler directly, without moving the focus; the next test closes the
    // records window by a real activation.
    window().activated();
    QTRY_VERIFY(!records());
}

void RecordsWindowTest::itReturnsToItsPlaceWhenActivated()
{
    RecordsWindow* opened = open("mnuFileRecords");
    QVERIFY(QTest::qWaitForWindowActive(opened));
    window().activateWindow();
    QTRY_VERIFY(!records());
    // Moved away while another window is active, it comes back on its next activation.
    opened = open("mnuFileRecords");
    QVERIFY(QTest::qWaitForWindowActive(opened));
    // A separate window takes the focus because activating the main window would close the records
    // window, as just shown.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Moved while inactive, so that the activation below is what must bring it back. Without that,
    // it would end up 40 pixels right of its place and 30 below it.
    opened->move(opened->pos() + QPoint(40, 30));
    opened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QCOMPARE(opened->pos(), window().pos() + normal.point(2410, 1040));
}

QTEST_MAIN(RecordsWindowTest)
#include "RecordsWindowTest.moc"
