// zorbel-screenshots OUTDIR [SIZE]: opens the real main window (at SIZE, a percentage of
// Options > Screen, when given), shows the New Game dialog and a refusal,
// plays a few turns of a two-player match between the longest names
// by clicking the board, shows every notice, each view of the records window over full tables of
// long names and the help window's pages, then the browser on the game's own page, and writes a
// picture of the windows after each step, for people to look at.

#include "SaveFiles.h"
#include "audio/AudioChannel.h"
#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "match/KickPath.h"
#include "save/PlayerName.h"
#include "ui/board/KickPathOverlay.h"
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

class SilentChannel final : public zorbel::AudioChannel {
public:
    bool hasDevice() const override { return false; }
    void play(const QByteArray&, int, int, int) override { }
    void stop() override { }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fputs("usage: zorbel-screenshots OUTDIR [SIZE]\n", stderr);
        return 1;
    }
    const QDir out(argv[1]);
    out.mkpath(".");
    QTemporaryDir programFolder;
    zorbel::VirtualScheduler scheduler;
    zorbel::SeededRandom random(11, zorbel::SeededRandom::Reseeding::Never);
    SilentChannel audio;
    zorbel::FixedDate date("13/12/2026");
    // The tool stands in its own build folder, not the game's: it names the browser module.
    zorbel::MainWindow window(scheduler, random, audio, programFolder.path().toStdString(), date,
        { zorbel::defaultBrowserAddresses(), ZORBEL_BROWSER_MODULE_FILE });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (argc == 3) {
        // Chosen from the menu as a player would; a size too large for the screen is not offered.
        auto* size = window.findChild<QAction*>(QString("mnuOptionsScreenSize") + argv[2]);
        if (!size || !size->isVisible()) {
            std::fprintf(stderr, "Options > Screen offers no size %s here\n", argv[2]);
            return 1;
        }
        size->trigger();
        QTest::qWait(500); // the window manager takes the new size
    }

    int shot = 0;
    auto snap = [&](const QString& what) {
        QApplication::processEvents();
        window.grab().save(
            out.filePath(QString("%1-%2.png").arg(++shot, 2, 10, QChar('0')).arg(what)));
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != &window && top->isVisible())
                top->grab().save(out.filePath(QString("%1-%2-%3.png")
                                                  .arg(shot, 2, 10, QChar('0'))
                                                  .arg(what, top->objectName())));
        }
    };
    // Opens a window from the menu once the main window is active, as a player's click on it makes
    // it: under a window manager the activation that follows a closed window comes late, and
    // would otherwise close the window just opened.
    auto openFromMenu = [&](const QString& entry, zorbel::GameWindow kept) -> QWidget* {
        window.activated();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            std::fputs("the main window did not become active\n", stderr);
        window.findChild<QAction*>(entry)->trigger();
        QWidget* opened = window.window(kept);
        if (!opened || !QTest::qWaitForWindowActive(opened)) {
            std::fprintf(stderr, "%s did not open\n", qPrintable(entry));
            std::exit(1);
        }
        return opened;
    };
    auto click = [&](zorbel::Control control) {
        QTest::mouseClick(window.board().control(control), Qt::LeftButton);
    };

    // Back to the board as a click on it would: under a window manager the main window's
    // activation arrives later, and must not close the next window opened.
    auto backToBoard = [&] {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            std::fputs("the main window did not become active\n", stderr);
        QTest::qWait(500); // the window manager's focus changes settle, as a player's pause
        window.activated();
    };
    // Waits until the window opened last is on the screen; false when it never opened.
    auto opened = [&](zorbel::GameWindow kept) {
        const QPointer<QWidget> shown = window.window(kept);
        // The window may close while we wait, so it is looked at afresh each time.
        const bool exposed = QTest::qWaitFor([&] {
            return !shown || (shown->windowHandle() && shown->windowHandle()->isExposed());
        }) && shown;
        if (!exposed)
            std::fputs("the window opened last did not stay open\n", stderr);
        return exposed;
    };
    // A window on the whole screen, with the frame the window manager gives it.
    auto snapScreen = [&](const QString& what) {
        snap(what);
        // A window just made active under the window manager reaches the screen a moment later.
        QTest::qWait(300);
        QApplication::primaryScreen()->grabWindow(0).save(
            out.filePath(QString("%1-%2-screen.png").arg(shot, 2, 10, QChar('0')).arg(what)));
    };
    snapScreen("idle");
    auto helpLink = [&](const char* name) {
        QTest::mouseClick(
            window.window(zorbel::GameWindow::help)->findChild<QLabel*>(name), Qt::LeftButton);
        scheduler.advance(2); // the two steps of drawing a page
    };
    window.findChild<QAction*>("mnuHelpContents")->trigger();
    if (!opened(zorbel::GameWindow::help))
        return 1;
    snapScreen("help-page-1");
    // Every page by paging, so that the second page of GamePlay, which no topic opens, comes too.
    for (int page = 2; page <= 13; ++page) {
        helpLink("label14");
        snapScreen(QString("help-page-%1").arg(page));
    }
    backToBoard();
    window.findChild<QAction*>("mnuFileNew")->trigger();
    if (!opened(zorbel::GameWindow::newGame))
        return 1;
    QWidget* dialog = window.window(zorbel::GameWindow::newGame);
    snapScreen("new-game");
    // The frame Tab leaves around the control with the focus: a check box, then a button.
    dialog->findChild<QWidget*>("play2")->setFocus();
    snapScreen("new-game-focus-box");
    dialog->findChild<QWidget*>("start")->setFocus();
    snapScreen("new-game-focus-button");
    // A name with spaces around it is refused with a sentence of our own under the rules.
    QTest::mouseClick(dialog->findChild<QWidget*>("play2"), Qt::LeftButton);
    dialog->findChild<QComboBox*>("name1")->setEditText(" Bob ");
    dialog->findChild<QComboBox*>("name2")->setEditText("Ann");
    dialog->findChild<QComboBox*>("minutes")->setEditText("2 minutes");
    QTest::mouseClick(dialog->findChild<QWidget*>("timeon"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QWidget*>("start"), Qt::LeftButton);
    if (!opened(zorbel::GameWindow::setupError))
        return 1;
    snapScreen("bob-refused");
    backToBoard();
    window.findChild<QAction*>("mnuHelpAbout")->trigger();
    if (!opened(zorbel::GameWindow::about))
        return 1;
    snapScreen("about");
    backToBoard();
    // The longest names the game takes, on the board and in the notices.
    const std::string longest(zorbel::longestPlayerName, 'W');
    std::string longestInWords;
    while (longestInWords.size() < zorbel::longestPlayerName)
        longestInWords += longestInWords.empty() ? "Maximilian" : " Maximilian";
    longestInWords.resize(zorbel::longestPlayerName);
    window.game().start({ false, true, longest, longestInWords, "2 minutes", true, false }, 10);
    snap("new-match");
    const zorbel::Control pads[] = { zorbel::Control::up1, zorbel::Control::down1,
        zorbel::Control::lefty1, zorbel::Control::right1 };
    const zorbel::Control secondPads[] = { zorbel::Control::up2, zorbel::Control::down2,
        zorbel::Control::lefty2, zorbel::Control::right2 };
    click(zorbel::Control::bounce);
    snap("bounce");
    for (int turn = 0; turn < 6; ++turn) {
        scheduler.advance(2500);
        if (window.board().control(zorbel::Control::bounce)->isVisible())
            click(zorbel::Control::bounce);
        click(zorbel::Control::roll);
        click(pads[turn % 4]);
        click(secondPads[(turn + 1) % 4]);
        snap("aimed");
        click(zorbel::Control::kick);
        scheduler.advance(751);
        snap("in-flight");
        scheduler.advance(3000);
        snap("landed");
    }

    // The kick-path aid in a practice match, on two kicks: one straight on, one that meets an edge.
    window.activated();
    window.game().start({ false, true, "Ann", "Bob", "2 minutes", false, true }, 10);
    window.findChild<QAction*>("mnuOptionsKickPath")->trigger();
    click(zorbel::Control::bounce);
    const std::pair<zorbel::Square, std::pair<zorbel::Control, zorbel::Control>> practiceKicks[]
        = { { zorbel::board::centre, { zorbel::Control::lefty1, zorbel::Control::up2 } },
              { { 2585, 3040 }, { zorbel::Control::up1, zorbel::Control::lefty2 } } };
    for (const auto& [from, arrows] : practiceKicks) {
        scheduler.advance(3000);
        zorbel::MatchContext& match = window.game().match().context();
        match.placeBall(from);
        match.enable(zorbel::Control::roll);
        click(zorbel::Control::roll);
        click(arrows.first);
        click(arrows.second);
        snap("kick-path");
        click(zorbel::Control::kick);
        scheduler.advance(5000);
    }
    // A kick the flight's rules bring back to the ball's own square: the ring stands around the
    // ball, which covers the square.
    scheduler.advance(3000);
    window.game().match().context().enable(zorbel::Control::roll);
    click(zorbel::Control::roll);
    click(zorbel::Control::up1);
    click(zorbel::Control::lefty2);
    zorbel::MatchState& state = window.game().match().context().state;
    const zorbel::Direction directions[] = { zorbel::Direction::up, zorbel::Direction::down,
        zorbel::Direction::left, zorbel::Direction::right };
    for (int first = 1; first <= 6; ++first)
        for (int second = 1; second <= 6; ++second)
            for (zorbel::Direction one : directions)
                for (zorbel::Direction two : directions) {
                    const zorbel::KickAim aim { state.ball, first, second, one, two };
                    if (zorbel::kickPath(aim).back() == state.ball) {
                        state.firstLegSteps = first;
                        state.secondLegSteps = second;
                        state.firstDirection = one;
                        state.secondDirection = two;
                    }
                }
    window.kickPath().update();
    snap("kick-path-back");
    window.findChild<QAction*>("mnuOptionsKickPath")->trigger();

    // Every notice once, as the match would show it.
    window.view().setNoticeText(zorbel::Notice::FormGoal, "Label1", longest);
    window.view().setNoticeText(zorbel::Notice::FormEnd, "Label2", longestInWords);
    for (zorbel::Notice notice : zorbel::allNotices) {
        window.view().showNotice(notice);
        snap("notice");
        window.view().closeNotice(notice);
    }

    // Two matches of 1-minute quarters played to their end by random clicks on what the board
    // offers, then the replays window's list, and a replay at a goal under its banner.
    std::mt19937_64 choices(5);
    const zorbel::Control clickable[] = { zorbel::Control::bounce, zorbel::Control::roll,
        zorbel::Control::kick, zorbel::Control::up1, zorbel::Control::down1,
        zorbel::Control::lefty1, zorbel::Control::right1, zorbel::Control::up2,
        zorbel::Control::down2, zorbel::Control::lefty2, zorbel::Control::right2 };
    for (const auto& [name1, name2] : { std::pair { longestInWords, longest },
             std::pair<std::string, std::string> { "Ann", "Computer" } }) {
        window.activated();
        const auto previous = window.game().lastReplay();
        window.game().start(
            { name2 == "Computer", name2 != "Computer", name1, name2, "1 minute", true, false },
            10);
        while (window.game().lastReplay() == previous) {
            std::vector<zorbel::Control> offered;
            for (zorbel::Control control : clickable) {
                if (window.board().control(control)->isClickable()
                    && window.board().control(control)->isVisible())
                    offered.push_back(control);
            }
            if (offered.empty() || choices() % 4 == 0)
                scheduler.advance(1 + static_cast<zorbel::Millis>(choices() % 700));
            else
                click(offered[choices() % offered.size()]);
        }
        scheduler.advance(60000);
    }
    backToBoard();
    QWidget* replays = openFromMenu("mnuFileReplays", zorbel::GameWindow::replays);
    snapScreen("replays");
    QTest::mouseClick(replays->findChild<QPushButton*>("Watch"), Qt::LeftButton);
    scheduler.advance(3000);
    snapScreen("replay-playing");
    // On turn by turn to the next goal, then a moment of its celebration.
    auto* nextTurn = replays->findChild<QPushButton*>("NextTurn");
    auto* pause = replays->findChild<QPushButton*>("Pause");
    QTest::mouseClick(pause, Qt::LeftButton);
    auto goals = [&] {
        return window.board().control(zorbel::Control::g1)->text()
            + window.board().control(zorbel::Control::g2)->text();
    };
    // A goal whose notice no click put away at once.
    while (nextTurn->isEnabled() && !window.view().openNotice(zorbel::Notice::FormGoal)) {
        const QString goalsBefore = goals();
        while (nextTurn->isEnabled() && goals() == goalsBefore)
            QTest::mouseClick(nextTurn, Qt::LeftButton);
        QTest::mouseClick(pause, Qt::LeftButton);
        scheduler.advance(450);
        QTest::mouseClick(pause, Qt::LeftButton);
    }
    snapScreen("replay-goal");
    QTest::mouseClick(replays->findChild<QPushButton*>("List"), Qt::LeftButton);
    snapScreen("replay-list-again");
    auto* position = replays->findChild<QSlider*>("Position");
    position->setValue(position->maximum());
    snapScreen("replay-end");
    replays->close();
    snapScreen("replay-closed");

    // The records window over tables as full and names as long as the game allows.
    const zorbel::SaveFolder& save = window.game().saveFolder();
    zorbel::ScoreTable full;
    for (std::size_t i = 0; i < full.size(); ++i)
        // Every other row in the C.UTF-8 locale's short form, the widest the game writes.
        full[i] = { i % 2 ? "14 Dec 2026" : "31/12/2026", i % 2 ? longest : "Ann",
            188 - 7 * static_cast<int>(i) };
    writeHighScores(save, full);
    writeRecords(save, full);
    writeProfile(save, longest,
        zorbel::PlayerProfile { 400, 533, { 101, 32, 14, 9, 7 }, { 188, 61, 25, 17, 14 } });
    for (const char* entry : { "mnuFileHighscores", "mnuFileRecords", "mnuFileStatistics" }) {
        openFromMenu(entry, zorbel::GameWindow::records);
        snapScreen("records");
    }
    window.window(zorbel::GameWindow::records)->findChild<QWidget*>("stat")->setFocus();
    snapScreen("records-focus");
    auto* playlist = window.window(zorbel::GameWindow::records)->findChild<QComboBox*>("playlist");
    const int chosen = playlist->findText(QString::fromStdString(longest));
    playlist->setCurrentIndex(chosen);
    emit playlist->activated(chosen);
    snap("statistics");

    // Every scene in both forms behind the match above, with the Image Settings window's previews
    // and the New Game backdrop that goes with it.
    for (int scene = 0; scene < zorbel::sceneCount; ++scene) {
        const QString name = scene == 0 ? QString("Default") : QString("Scene%1").arg(scene);
        const std::pair<const char*, const char*> forms[]
            = { { nullptr, "solid" }, { "Check2", "transparent" } };
        for (const auto& [box, form] : forms) {
            const QString what = name + "-" + form;
            QWidget* settings
                = openFromMenu("mnuOptionsBackGround" + name, zorbel::GameWindow::imageSettings);
            if (box) // " Solid?" is ticked as the window opens
                QTest::mouseClick(settings->findChild<QCheckBox*>(box), Qt::LeftButton);
            // The first one on the whole screen too, for its title bar and close box.
            if (scene == 0 && !box)
                snapScreen(what + "-picked");
            else
                snap(what + "-picked");
            QTest::mouseClick(settings->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            snap(what);
        }
        openFromMenu("mnuFileNew", zorbel::GameWindow::newGame);
        snap(name + "-new-game");
    }

    // The browser on the game's own page, from the screen: the engine draws what no grab of a
    // widget sees. Where the engine cannot start (as root with its sandbox on), the window's one
    // line says why.
    backToBoard();
    window.findChild<QAction*>("mnuHelpLink4")->trigger();
    QWidget* browser = window.browser().frame();
    if (!browser || !QTest::qWaitForWindowExposed(browser))
        return 1;
    if (QWidget* view = browser->findChild<QWidget*>("brwWebBrowser")) {
        QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
        if (!loaded.wait(30'000))
            std::fputs("the game's own page did not load\n", stderr);
    }
    QTest::qWait(500); // the page's first frame reaches the screen
    QApplication::primaryScreen()->grabWindow(0).save(
        out.filePath(QString("%1-browser-screen.png").arg(++shot, 2, 10, QChar('0'))));
    return 0;
}
