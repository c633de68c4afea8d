// Zorbel: the start-up window, then the main window, which lives until File > Exit.

#include "core/SeededRandom.h"
#include "save/SaveFolder.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ScreenSizes.h"
#include "ui/platform/AudioModuleChannel.h"
#include "ui/platform/LocaleDate.h"
#include "ui/platform/ProgramFolder.h"
#include "ui/platform/QtScheduler.h"
#include "ui/widgets/ShownSize.h"
#include "ui/windows/StartWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

namespace {

void centre(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zorbel");

    zorbel::QtScheduler scheduler;
    zorbel::SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()),
        zorbel::SeededRandom::Reseeding::FromTimeOfDay);
    zorbel::AudioModuleChannel audio;
    zorbel::LocaleDate date;
    const std::filesystem::path folder
        = zorbel::programFolder(QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // The start-up window comes at the size the player chose for the game, as far as it fits.
    zorbel::ShownSize shown = zorbel::ShownSize::normal();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        shown = zorbel::ShownSize(zorbel::sizeToShow(zorbel::SaveFolder(folder).readScreenSize(),
            screen->availableGeometry().size(), zorbel::StartWindow::twipsSize(), 0));
    }
    auto* start = new zorbel::StartWindow(shown);
    centre(*start);
    start->show();

    // Once the start-up window's text is on the screen, the main window loads; its first
    // activation closes the start-up window.
    std::unique_ptr<zorbel::MainWindow> main;
    QObject::connect(start, &zorbel::StartWindow::drawn, [&] {
        main = std::make_unique<zorbel::MainWindow>(scheduler, random, audio, folder, date);
        if (const auto& refusal = main->refusal()) {
            start->close();
            QMessageBox::critical(nullptr, "Zorbel", QString::fromStdString(*refusal));
            QApplication::exit(1);
            return;
        }
        main->adoptWindow(zorbel::GameWindow::start, start);
        centre(*main);
        main->show();
        main->activateWindow();
    });
    return application.exec();
}
