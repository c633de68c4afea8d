// zorbel_startup_bench: how much later the game's main window is shown than a bare Qt Widgets
// window's (a main window with a menu bar and a 640 x 480 picture), and how much more memory it
// holds once idle. Both start as fresh processes, alternating, round after round; the bare window
// is a program of its own, built from this file with Qt Widgets alone, so that nothing the game
// links weighs on it, and it shows the game's own default scene, decoded from its PNG file as the
// game decodes it. The game starts on a save folder that an earlier start prepared, as a player
// starts it again; a first round that neither counts warms both up. Run it on a display (a
// virtual one will do: xvfb-run -a build/bench/zorbel_startup_bench).
//
//   zorbel_startup_bench [--rounds N]   the rounds, then the medians and the two ratios
//   zorbel_startup_bench --child game --since NS --folder DIR
//   zorbel_bare_window_bench --child bare --since NS
//                                       one start: prints "<ms to shown> <idle kB>"

#ifndef ZORBEL_BARE_WINDOW_ONLY
#include "core/SeededRandom.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/AudioModuleChannel.h"
#include "ui/platform/LocaleDate.h"
#include "ui/platform/QtScheduler.h"

#include <QTemporaryDir>
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Nanoseconds on the monotonic clock, which a parent and its child read alike.
long long monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long residentKilobytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.simplified().split(' ').value(1).toLong();
    }
    return -1;
}

// Shows the window, waits until it is on the screen (exposed: its first frame reached the
// display), then three seconds more, by which time the game's start-up track plays and its sound
// module is in, and prints the two numbers.
int report(QWidget& window, long long since)
{
    window.show();
    bool late = false;
    QTimer::singleShot(10'000, qApp, [&] { late = true; });
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        if (late)
            return 1;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double shownAfter = double(monotonicNanoseconds() - since) / 1e6;
    QTimer::singleShot(3000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    std::printf("%.1f %ld\n", shownAfter, residentKilobytes());
    return 0;
}

// The bare window: a main window with a menu bar and a 640 x 480 picture.
int bareWindow(long long since)
{
    QMainWindow window;
    for (const char* title : { "File", "Options", "Help" }) {
        QMenu* menu = window.menuBar()->addMenu(title);
        menu->addAction("New");
        menu->addAction("Exit");
    }
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(ZORBEL_BARE_WINDOW_PICTURE));
    if (picture->pixmap().size() != QSize(640, 480))
        return 3;
    window.setCentralWidget(picture);
    return report(window, since);
}

#ifndef ZORBEL_BARE_WINDOW_ONLY
// The game's main window as the program starts it, with the start-up track playing once it is on
// the screen.
int gameWindow(long long since, const QString& folder)
{
    zorbel::QtScheduler scheduler;
    zorbel::SeededRandom random(1, zorbel::SeededRandom::Reseeding::FromTimeOfDay);
    zorbel::AudioModuleChannel audio(ZORBEL_AUDIO_MODULE_FILE);
    zorbel::LocaleDate date;
    zorbel::MainWindow window(scheduler, random, audio, folder.toStdString(), date);
    return report(window, since);
}

struct Start {
    double shownMs = 0;
    double idleKb = 0;
};

// One start of a program as a fresh process, timed from just before it is spawned. (QProcess
// itself takes about as long again as the bare window to start a child here, so it is not used.)
bool runChild(const QString& program, QStringList arguments, Start& start)
{
    int output[2];
    if (pipe(output) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const long long since = monotonicNanoseconds();
    arguments.prepend(program);
    arguments << "--since" << QString::number(since);
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    QByteArray printed;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(output[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, n);
    close(output[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return false;
    const QList<QByteArray> numbers = printed.trimmed().split(' ');
    if (numbers.size() != 2)
        return false;
    start.shownMs = numbers[0].toDouble();
    start.idleKb = numbers[1].toDouble();
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int compare(int rounds)
{
    const QString game = QCoreApplication::applicationFilePath();
    const QString bare = QFileInfo(game).dir().filePath("zorbel_bare_window_bench");
    if (!QFileInfo(bare).isExecutable()) {
        std::fprintf(stderr, "%s is missing\n", qPrintable(bare));
        return 1;
    }
    QTemporaryDir programFolder;
    const QStringList gameArguments { "--child", "game", "--folder", programFolder.path() };
    const QStringList bareArguments { "--child", "bare" };
    std::vector<double> gameShown, gameMemory, bareShown, bareMemory;
    std::printf("round   game: shown ms  idle MB   bare: shown ms  idle MB\n");
    for (int round = 0; round <= rounds; ++round) {
        // Each kind goes first in every other round, so that neither always meets a warm cache.
        Start g, b;
        const bool gameFirst = round % 2 == 1;
        const bool ran = gameFirst
            ? runChild(game, gameArguments, g) && runChild(bare, bareArguments, b)
            : runChild(bare, bareArguments, b) && runChild(game, gameArguments, g);
        if (!ran) {
            std::fprintf(stderr, "round %d: a start failed (is there a display?)\n", round);
            return 1;
        }
        if (round == 0) // the warm-up, which also prepares the save folder
            continue;
        std::printf("%5d   %14.1f  %7.1f   %14.1f  %7.1f\n", round, g.shownMs, g.idleKb / 1024,
            b.shownMs, b.idleKb / 1024);
        gameShown.push_back(g.shownMs);
        gameMemory.push_back(g.idleKb);
        bareShown.push_back(b.shownMs);
        bareMemory.push_back(b.idleKb);
    }
    std::printf("median  %14.1f  %7.1f   %14.1f  %7.1f\n", median(gameShown),
        median(gameMemory) / 1024, median(bareShown), median(bareMemory) / 1024);
    std::printf("time to shown: %.2f x the bare window's\n", median(gameShown) / median(bareShown));
    std::printf(
        "idle memory:   %.2f x the bare window's\n", median(gameMemory) / median(bareMemory));
    return 0;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    const auto value = [&](const QString& option) {
        const qsizetype at = arguments.indexOf(option);
        return at >= 0 ? arguments.value(at + 1) : QString();
    };
    const QString kind = value("--child");
    if (!kind.isEmpty()) {
        const long long since = value("--since").toLongLong();
        QApplication application(argc, argv);
        if (kind == "bare")
            return bareWindow(since);
#ifndef ZORBEL_BARE_WINDOW_ONLY
        if (kind == "game")
            return gameWindow(since, value("--folder"));
#endif
        return 2;
    }
#ifdef ZORBEL_BARE_WINDOW_ONLY
    std::fprintf(stderr, "usage: zorbel_bare_window_bench --child bare --since NS\n");
    return 2;
#else
    QCoreApplication application(argc, argv);
    const int rounds = value("--rounds").isEmpty() ? 9 : value("--rounds").toInt();
    return compare(std::max(rounds, 1));
#endif
}
