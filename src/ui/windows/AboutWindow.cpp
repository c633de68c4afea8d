#include "ui/windows/AboutWindow.h"

#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/widgets/ShownPicture.h"
#include "ui/widgets/ShownSizeStyle.h"
#include "ui/widgets/ToolWindowFrame.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zorbel {

AboutWindow::AboutWindow(
    QWidget* mainWindow, ShownSize shown, const std::filesystem::path& saveFolder)
    : QDialog(mainWindow, toolWindowFlags(TitleBar::captionOnly))
    , m_shown(shown)
    , m_surface(new PrintSurface(shown, this))
{
    setObjectName("form8");
    new ToolWindowFrame(*this);
    setWindowTitle("About Zorbel...");
    setAttribute(Qt::WA_DeleteOnClose);
    // One line taller than the notice alone, for the save folder under it.
    setFixedSize(shown.size(5730, 3360));
    setFont(gameFont(shown, "MS Sans Serif", 8.25));
    if (mainWindow)
        move(mainWindow->pos() + shown.point(1890, 2380));
    // Esc ends the dialog without closing it; the window goes all the same.
    connect(this, &QDialog::finished, this, &QWidget::close);

    buildHeading();
    buildOk();
    printNotice(saveFolder);
}

// The icon in its box, the title lettering and the version under it.
void AboutWindow::buildHeading()
{
    auto* appIcon = new QLabel(this);
    appIcon->setObjectName("Appicon");
    appIcon->setPixmap(shownPicture(resourceFile(Picture::bitIcon), m_shown, *this));
    appIcon->setFrameShape(QFrame::Box);
    appIcon->setLineWidth(qRound(m_shown.scaled(1)));
    appIcon->move(m_shown.point(200, 240));
    appIcon->adjustSize();
    auto* title = new QLabel(this);
    title->setObjectName("Title");
    title->setAccessibleName("Zorbel");
    title->setPixmap(shownPicture(resourceFile(Picture::zorbelLettering), m_shown, *this));
    title->move(m_shown.point(960, 310));
    title->adjustSize();
    auto* version = new QLabel(" Version  4.1", this);
    version->setObjectName("Version");
    version->setGeometry(m_shown.rect(1050, 1020, 3885, 345));
}

void AboutWindow::buildOk()
{
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    ok->setGeometry(m_shown.rect(4245, 2580, 1260, 390));
    followShownSize(*ok, m_shown);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The description, the legal notice and where the saved files are kept, under the pictures.
void AboutWindow::printNotice(const std::filesystem::path& saveFolder)
{
    m_surface->setGeometry(rect());
    m_surface->print(1090, 1380, "App Description...");
    m_surface->print(1090, 1720, "Just like an Afl game, kick the ball round the ground");
    m_surface->print(1090, 1940, "while taking marks and free kick decisions, hopefully");
    m_surface->print(1090, 2160, "kicking truly for goal");
    m_surface->print(300, 2560, "Warning: this program is protected by copyright law.");
    m_surface->print(1090, 2780, "All rights reserved, 2026.");
    // An installed game keeps its files in the player's data folder, out of sight: say where.
    m_surface->print(300, 3040,
        "Saved games: " + QDir::toNativeSeparators(QString::fromStdString(saveFolder.string())));
    m_surface->lower();
}

void AboutWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The etched separator: a grey line with a white one under it.
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), m_shown.scaled(1)));
    painter.drawLine(m_shown.point(90, 2445), m_shown.point(5654, 2445));
    painter.setPen(QPen(Qt::white, m_shown.scaled(2)));
    painter.drawLine(m_shown.point(105, 2460), m_shown.point(5654, 2460));
}

} // namespace zorbel
