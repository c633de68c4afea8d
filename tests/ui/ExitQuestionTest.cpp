// Guards leaving the game in the middle of a match: File > Exit, Ctrl+X, Ctrl+Q and the desktop's
// close ask first, and the match's time stands still while they ask; Enter and Escape keep
// playing, End ends the program; with no match in play the keys end it at once, and a match played
// to its end is not asked about.

#include "LastSecond.h"
#include "MainWindowHarness.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace zorbel;

class ExitQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_harness = std::make_unique<testing::MainWindowHarness>(); }
    void cleanup() { m_harness.reset(); }

    void aMatchInPlayIsNotLostByOneKey_data();
    void aMatchInPlayIsNotLostByOneKey();
    void endEndsTheProgram();
    void withoutAMatchInPlayTheKeysEndAtOnce_data();
    void withoutAMatchInPlayTheKeysEndAtOnce();

private:
    MainWindow& window() { return m_harness->window; }
    const MatchState& state() { return window().game().match().state(); }
    // A two-player match on its running clock, three seconds in.
    void startPlaying();
    QMessageBox* question() { return window().findChild<QMessageBox*>("EndMatchQuestion"); }
    // Asks as the player would: "menu" by the menu entry, "close" by the desktop's close, else by
    // those keys on the main window.
    void askToLeave(const QString& way);

    std::unique_ptr<testing::MainWindowHarness> m_harness;
};

void ExitQuestionTest::startPlaying()
{
    QVERIFY(window()
                .game()
                .start({ false, true, "Ann", "Bob", "1 minute", false, true }, 10)
                .started());
    m_harness->queue({ 8, 2, 2, 1 });
    QTest::mouseClick(window().board().control(Control::bounce), Qt::LeftButton);
    QTest::mouseClick(window().board().control(Control::roll), Qt::LeftButton);
    m_harness->scheduler.advance(3000);
    QCOMPARE(state().secondsGoneInQuarter, 3);
}

void ExitQuestionTest::askToLeave(const QString& way)
{
    if (way == "menu")
        window().findChild<QAction*>("mnuFileExit")->trigger();
    else if (way == "close")
        window().close();
    else
        QTest::keySequence(&window(), QKeySequence(way));
}

void ExitQuestionTest::aMatchInPlayIsNotLostByOneKey_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::newRow("File > Exit, then Enter") << "menu" << int(Qt::Key_Return);
    QTest::newRow("Ctrl+X, then Escape") << "Ctrl+X" << int(Qt::Key_Escape);
    QTest::newRow("Ctrl+Q, then Enter") << "Ctrl+Q" << int(Qt::Key_Return);
    QTest::newRow("the desktop's close, then Escape") << "close" << int(Qt::Key_Escape);
}

void ExitQuestionTest::aMatchInPlayIsNotLostByOneKey()
{
    QFETCH(QString, way);
    QFETCH(int, answer);
    startPlaying();
    askToLeave(way);
    QMessageBox* asked = question();
    QVERIFY(asked && asked->isVisible());
    QCOMPARE(asked->text(), QString("End the match in play? It will not be saved."));
    QCOMPARE(asked->defaultButton()->text(), QString("Keep playing"));
    // Pressing a key again while it asks asks nothing more.
    askToLeave(way);
    QCOMPARE(window().findChildren<QMessageBox*>().size(), qsizetype(1));

    // Ten seconds of thinking cost the player none of the match.
    m_harness->scheduler.advance(10'000);
    QCOMPARE(state().secondsGoneInQuarter, 3);

    QTest::keyClick(asked, Qt::Key(answer));
    QTRY_VERIFY(!question());
    QVERIFY(window().isVisible());
    m_harness->scheduler.advance(2000);
    QCOMPARE(state().secondsGoneInQuarter, 5);
}

void ExitQuestionTest::endEndsTheProgram()
{
    startPlaying();
    QTest::keySequence(&window(), QKeySequence("Ctrl+X"));
    QMessageBox* asked = question();
    QVERIFY(asked);
    QPushButton* end = nullptr;
    for (QAbstractButton* button : asked->buttons()) {
        if (button->text() == "End")
            end = qobject_cast<QPushButton*>(button);
    }
    QVERIFY(end);
    QTest::mouseClick(end, Qt::LeftButton);
    QVERIFY(!window().isVisible());
    QVERIFY(m_harness->audio.playing.isEmpty());
}

void ExitQuestionTest::withoutAMatchInPlayTheKeysEndAtOnce_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("matchPlayedOut");
    QTest::newRow("Ctrl+X before any match") << QKeySequence("Ctrl+X") << false;
    QTest::newRow("Ctrl+Q before any match") << QKeySequence("Ctrl+Q") << false;
    QTest::newRow("Ctrl+X after a match has ended") << QKeySequence("Ctrl+X") << true;
}

void ExitQuestionTest::withoutAMatchInPlayTheKeysEndAtOnce()
{
    QFETCH(QKeySequence, keys);
    QFETCH(bool, matchPlayedOut);
    if (matchPlayedOut) {
        startPlaying();
        QVERIFY(testing::playLastSecond(window().game().match().context(), m_harness->scheduler));
        QVERIFY(!window().game().matchInPlay());
    }
    QTest::keySequence(&window(), keys);
    QVERIFY(!question());
    QVERIFY(!window().isVisible());
}

QTEST_MAIN(ExitQuestionTest)
#include "ExitQuestionTest.moc"
