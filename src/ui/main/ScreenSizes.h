#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

class QMainWindow;

namespace zorbel {

class MainMenu;
class SaveFolder;

// A window's size at a size shown: its designed size in twips at that size, and a height in
// pixels that keeps the desktop's own size (the main window's menu bar).
QSize windowAtSize(QSize twips, int fixedHeight, int percent);
// The sizes of Options > Screen at which the window fits the room, a screen's free area in its own
// logical pixels (so a desktop's scale factor is already counted): Normal always, and each larger
// size at which the window lies wholly inside it.
std::vector<int> fittingSizes(QSize room, QSize twips, int fixedHeight);
// The size to show the window at: the one wanted where it fits, else the largest that fits.
int sizeToShow(int wanted, QSize room, QSize twips, int fixedHeight);

// Options > Screen's sizes: the kept size shown as the main window is built (or the largest that
// fits its screen, the file left as it is), the sizes that fit the screen offered each time the
// menu opens, the one shown ticked, and the one the player picks shown at once and kept.
class ScreenSizes : public QObject {
    Q_OBJECT

public:
    // `show` lays the game out at a size; `reportNotSaved` tells the player of the size's file
    // that could not be replaced.
    ScreenSizes(QMainWindow& mainWindow, const MainMenu& menu, const SaveFolder& saveFolder,
        std::function<void(int)> show,
        std::function<void(const std::filesystem::path&)> reportNotSaved);

    // Hides the sizes too large for the screen the main window is on, and shows the others.
    void offerFittingSizes();

private:
    std::vector<int> fitting() const;
    void choose(int percent);
    void tickShown(int shown);

    QMainWindow& m_mainWindow;
    const MainMenu& m_menu;
    const SaveFolder& m_saveFolder;
    std::function<void(int)> m_show;
    std::function<void(const std::filesystem::path&)> m_reportNotSaved;
};

} // namespace zorbel
