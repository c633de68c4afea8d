// zorbel_replay_cpu_bench: what watching a replay costs in the real main window on the program's
// scheduler. A match of four 4-minute quarters between two players, played at a person's pace, is
// kept and watched from File > Replays... at 8x for 30 s (--seconds N); it prints the share of a
// core the program used meanwhile, and the time to show the match's last turn at once, as a drag of
// the slider back from the end does. Run it on a display (xvfb-run -a will do) for real drawing;
// the sound is silent.

#include "FakeAudioChannel.h"
#include "PacedReplay.h"
#include "game/ReplayPlayback.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/QtScheduler.h"
#include "ui/windows/ReplaysWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace {

double cpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

using Clock = std::chrono::steady_clock;

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption secondsOption("seconds", "How long to watch.", "N", "30");
    parser.addOption(secondsOption);
    parser.addHelpOption();
    parser.process(application);
    const int seconds = parser.value(secondsOption).toInt();

    const std::string replay = zorbel::pacedReplay(2, 4, 3);
    zorbel::TemporaryFolder program;
    zorbel::QtScheduler scheduler;
    zorbel::SeededRandom random(1, zorbel::SeededRandom::Reseeding::Never);
    zorbel::testing::FakeAudioChannel audio;
    zorbel::FixedDate today("14/12/2026");
    zorbel::MainWindow window(scheduler, random, audio, program.path(), today);
    const auto replays = window.game().saveFolder().replaysFolder();
    std::filesystem::create_directories(replays);
    std::ofstream(replays / "2026-12-14 09-00-00 Ann v Bob.zs", std::ios::binary) << replay;
    window.show();

    window.findChild<QAction*>("mnuFileReplays")->trigger();
    auto* watching
        = static_cast<zorbel::ReplaysWindow*>(window.window(zorbel::GameWindow::replays));
    watching->findChild<QComboBox*>("Speed")->setCurrentIndex(3);
    watching->findChild<QPushButton*>("Watch")->click();
    const zorbel::ReplayPlayback& playback = *watching->playback();

    const double cpuBefore = cpuSeconds();
    const auto wallBefore = Clock::now();
    // A loop of its own: quitting the application would close its windows.
    QEventLoop watch;
    QTimer::singleShot(seconds * 1000, &watch, &QEventLoop::quit);
    watch.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    std::printf("watched %.1f s of the match at 8x in %.1f s: %.1f %% of a core\n",
        static_cast<double>(playback.position()) / 1000.0, wall, 100.0 * cpu / wall);

    auto* position = watching->findChild<QSlider*>("Position");
    position->setValue(position->maximum());
    const auto lastTurn = static_cast<int>(playback.replay().length() - playback.replay().lastWait);
    const auto seekBegan = Clock::now();
    position->setValue(lastTurn);
    QApplication::processEvents();
    std::printf("the last turn shown at once in %.1f ms\n",
        std::chrono::duration<double, std::milli>(Clock::now() - seekBegan).count());
    return 0;
}
