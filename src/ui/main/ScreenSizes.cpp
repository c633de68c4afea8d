#include "ui/main/ScreenSizes.h"

#include "save/SaveFolder.h"
#include "ui/board/BoardWidget.h"
#include "ui/main/MainMenu.h"
#include "ui/widgets/ShownSize.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace zorbel {

QSize windowAtSize(QSize twips, int fixedHeight, int percent)
{
    return { screenPixels(twips.width(), percent),
        screenPixels(twips.height(), percent) + fixedHeight };
}

std::vector<int> fittingSizes(QSize room, QSize twips, int fixedHeight)
{
    std::vector<int> sizes;
    for (const int percent : screenSizes) {
        const QSize window = windowAtSize(twips, fixedHeight, percent);
        if (percent == normalScreenSize
            || (window.width() <= room.width() && window.height() <= room.height()))
            sizes.push_back(percent);
    }
    return sizes;
}

int sizeToShow(int wanted, QSize room, QSize twips, int fixedHeight)
{
    int shown = normalScreenSize;
    for (const int percent : fittingSizes(room, twips, fixedHeight)) {
        if (percent <= wanted)
            shown = percent;
    }
    return shown;
}

ScreenSizes::ScreenSizes(QMainWindow& mainWindow, const MainMenu& menu,
    const SaveFolder& saveFolder, std::function<void(int)> show,
    std::function<void(const std::filesystem::path&)> reportNotSaved)
    : QObject(&mainWindow)
    , m_mainWindow(mainWindow)
    , m_menu(menu)
    , m_saveFolder(saveFolder)
    , m_show(std::move(show))
    , m_reportNotSaved(std::move(reportNotSaved))
{
    for (const int percent : screenSizes) {
        QAction* entry = menu.action(MenuItem::screenSize, percent);
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, percent] { choose(percent); });
    }
    connect(
        menu.submenu(MenuItem::screen), &QMenu::aboutToShow, this, &ScreenSizes::offerFittingSizes);
    // A kept size too large for this screen leaves its file alone, for the screen it was chosen
    // on; so does a damaged file, read as Normal, until the player chooses.
    const std::vector<int> sizes = fitting();
    const int kept = m_saveFolder.readScreenSize();
    const int shown
        = *std::find_if(sizes.rbegin(), sizes.rend(), [kept](int size) { return size <= kept; });
    m_show(shown);
    tickShown(shown);
    offerFittingSizes();
}

std::vector<int> ScreenSizes::fitting() const
{
    const QScreen* screen = m_mainWindow.screen();
    if (!screen)
        return { normalScreenSize };
    return fittingSizes(screen->availableGeometry().size(), BoardWidget::twipsSize(),
        m_mainWindow.menuBar()->sizeHint().height());
}

void ScreenSizes::offerFittingSizes()
{
    const std::vector<int> sizes = fitting();
    for (const int percent : screenSizes) {
        m_menu.action(MenuItem::screenSize, percent)
            ->setVisible(std::ranges::find(sizes, percent) != sizes.end());
    }
}

void ScreenSizes::choose(int percent)
{
    m_show(percent);
    tickShown(percent);
    // A size that cannot be kept still holds until the game ends, and the player is told.
    if (!m_saveFolder.writeScreenSize(percent))
        m_reportNotSaved(m_saveFolder.screenSizeFile());
}

void ScreenSizes::tickShown(int shown)
{
    // The menu ticks an entry as it is chosen; the check mark stays on the size shown.
    for (const int percent : screenSizes) {
        m_menu.action(MenuItem::screenSize, percent)->setChecked(percent == shown);
    }
}

} // namespace zorbel
