// Guards Options > Computer on the real main window, clicked as a player clicks it: three
// strengths, Classic checked at the first start; a click checks its strength alone, keeps it in
// Save/Game/Computer and plays it from the next match against the computer, whose strength the
// tool tip of player two's name shows; the strength kept is checked at the next start, a damaged
// file means Classic, and a file that cannot be replaced is left and the player told.

#include "FakeAudioChannel.h"
#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <fstream>
#include <memory>

using namespace zorbel;

namespace {

// The game started on a program folder, as the program starts it: shown, and active.
struct Started {
    explicit Started(const std::filesystem::path& programFolder)
        : window(scheduler, random, audio, programFolder, date)
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the main window did not become active");
    }
    VirtualScheduler scheduler;
    SeededRandom fallback { 5, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    testing::FakeAudioChannel audio;
    FixedDate date { "13/12/2026" };
    MainWindow window;
};

std::filesystem::path strengthFile(const std::filesystem::path& programFolder)
{
    return programFolder / "Save" / "Game" / "Computer";
}

QByteArray kept(const std::filesystem::path& programFolder)
{
    return QByteArray::fromStdString(
        readWholeFile(strengthFile(programFolder)).value_or("<missing>"));
}

QMenu* computerMenu(MainWindow& window)
{
    return window.findChild<QMenu*>("mnuOptionsComputer");
}

// The entry's caption as the menu reads, without the mark of its key letter.
QString caption(const QAction* entry)
{
    return QString(entry->text()).remove('&');
}

// The names of the menu's entries that are checked.
QStringList checked(MainWindow& window)
{
    QStringList names;
    for (QAction* entry : computerMenu(window)->actions()) {
        if (entry->isChecked())
            names << caption(entry);
    }
    return names;
}

// Opens Options > Computer and clicks the entry of that name.
void choose(MainWindow& window, const QString& strength)
{
    QMenu* menu = computerMenu(window);
    menu->popup(window.pos());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (QAction* entry : menu->actions()) {
        if (caption(entry) == strength)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    QVERIFY(!menu->isVisible());
}

bool startAgainstTheComputer(MainWindow& window)
{
    return window.game()
        .start({ true, false, "Ann", "Computer", "1 minute", false, true }, 10)
        .started();
}

QString playerTwosToolTip(MainWindow& window)
{
    return window.board().control(Control::p2)->toolTip();
}

} // namespace

class ComputerStrengthsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<TemporaryFolder>(std::string("zorbel-computer")); }
    void cleanup() { m_folder.reset(); }
    void theMenuOffersTheThreeStrengthsClassicChecked();
    void aClickedStrengthIsKeptAndPlaysFromTheNextMatch();
    void theStrengthKeptIsCheckedAtTheNextStart_data();
    void theStrengthKeptIsCheckedAtTheNextStart();
    void aStrengthThatCannotBeKeptStillPlaysAndThePlayerIsTold();

private:
    std::unique_ptr<TemporaryFolder> m_folder;
};

void ComputerStrengthsTest::theMenuOffersTheThreeStrengthsClassicChecked()
{
    Started game(m_folder->path());
    QStringList offered;
    for (QAction* entry : computerMenu(game.window)->actions()) {
        QVERIFY(entry->isCheckable());
        offered << caption(entry);
    }
    QCOMPARE(offered, QStringList({ "Easy", "Classic", "Strong" }));
    QCOMPARE(checked(game.window), QStringList { "Classic" });
    QCOMPARE(kept(m_folder->path()), QByteArray("<missing>"));
}

void ComputerStrengthsTest::aClickedStrengthIsKeptAndPlaysFromTheNextMatch()
{
    Started game(m_folder->path());
    MainWindow& window = game.window;
    QVERIFY(startAgainstTheComputer(window));
    QCOMPARE(playerTwosToolTip(window), QString("Computer (Classic)"));

    choose(window, "Strong");
    QCOMPARE(checked(window), QStringList { "Strong" });
    QCOMPARE(kept(m_folder->path()), QByteArray("Strong\r\n"));
    // The match under way keeps the computer it began with.
    QCOMPARE(window.game().computer().strengthFor(2), ComputerStrength::classic);
    QCOMPARE(playerTwosToolTip(window), QString("Computer (Classic)"));

    QVERIFY(startAgainstTheComputer(window));
    QCOMPARE(window.game().computer().strengthFor(2), ComputerStrength::strong);
    QCOMPARE(playerTwosToolTip(window), QString("Computer (Strong)"));

    choose(window, "Easy");
    QCOMPARE(checked(window), QStringList { "Easy" });
    QCOMPARE(kept(m_folder->path()), QByteArray("Easy\r\n"));

    // Two humans play no computer: their names say nothing of it.
    QVERIFY(
        window.game().start({ false, true, "Ann", "Bob", "1 minute", false, true }, 10).started());
    QCOMPARE(playerTwosToolTip(window), QString());
}

void ComputerStrengthsTest::theStrengthKeptIsCheckedAtTheNextStart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("checkedEntry");
    QTest::newRow("Strong kept") << QByteArray("Strong\r\n") << "Strong";
    QTest::newRow("Easy kept") << QByteArray("Easy\r\n") << "Easy";
    QTest::newRow("a damaged file: Classic") << QByteArray("Hardest\r\n") << "Classic";
}

void ComputerStrengthsTest::theStrengthKeptIsCheckedAtTheNextStart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, checkedEntry);
    std::filesystem::create_directories(strengthFile(m_folder->path()).parent_path());
    std::ofstream(strengthFile(m_folder->path()), std::ios::binary) << bytes.toStdString();
    Started game(m_folder->path());
    QCOMPARE(checked(game.window), QStringList { checkedEntry });
    QVERIFY(startAgainstTheComputer(game.window));
    QCOMPARE(playerTwosToolTip(game.window), "Computer (" + checkedEntry + ")");
    // Reading leaves a damaged file as it is, until the player chooses.
    QCOMPARE(kept(m_folder->path()), bytes);
}

void ComputerStrengthsTest::aStrengthThatCannotBeKeptStillPlaysAndThePlayerIsTold()
{
    std::filesystem::create_directories(strengthFile(m_folder->path()) / "inside");
    Started game(m_folder->path());
    choose(game.window, "Strong");
    QCOMPARE(checked(game.window), QStringList { "Strong" });
    auto* box = game.window.findChild<QMessageBox*>("NotSaved");
    QVERIFY(box);
    QCOMPARE(
        box->text(), QString("Save/Game/Computer could not be saved, so it was left as it was."));
    QVERIFY(std::filesystem::is_directory(strengthFile(m_folder->path()) / "inside"));
    QVERIFY(startAgainstTheComputer(game.window));
    QCOMPARE(game.window.game().computer().strengthFor(2), ComputerStrength::strong);
}

QTEST_MAIN(ComputerStrengthsTest)
#include "ComputerStrengthsTest.moc"
