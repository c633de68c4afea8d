/*
 * Shows a manual as a home page of links and a set of printed text pages. A click or key becomes a
 * HelpLink and goes to follow, which closes the window for exit and otherwise asks m_pages to
 * move. If that returns true, two timers finish the job, hideTopics first and drawPage after it,
 * and each handler stops its own timer so that one request gives one redraw. m_listShown carries
 * the state of the topic list between the steps, and m_labels ties a widget to its entry in
 * helpLabels by position.
 */
#include "ui/windows/HelpWindow.h"

#include "game/HelpPageLayout.h"
#include "game/HelpText.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/KeptOverMainWindow.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/widgets/ShownPicture.h"
#include "ui/widgets/ToolWindowFrame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

namespace zorbel {

namespace {
const QColor lightBlue(128, 128, 255);

QString text(std::string_view view)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size()));
}
} // namespace

HelpWindow::HelpWindow(QWidget* mainWindow, ShownSize shown, Scheduler& scheduler)
    : QWidget(mainWindow, toolWindowFlags(TitleBar::closeBox))
    , m_surface(new PrintSurface(shown, this))
    , m_title(new QLabel(this))
    , m_drawPageTimer(scheduler, "draw page", 1)
    , m_hideTopicsTimer(scheduler, "hide topics", 1)
{
    setObjectName("Form9");
    new ToolWindowFrame(*this);
    setWindowTitle("     Zorbel Help File");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(shown.size(8985, 5460));
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, lightBlue);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(gameFont(shown, "Times New Roman", 12));
    new KeptOverMainWindow(*this, mainWindow, { 300, 1050 }, shown);

    // The size was fixed above, so rect() is already final. The surface was created before the
    // title and the labels, so these siblings lie over it although it fills the window.
    m_surface->setGeometry(rect());
    m_surface->setTextColour(lightBlue);

    buildTitle(shown);
    buildLabels(shown);
    new FocusFrame(*this, shown);
    m_hideTopicsTimer.onTick([this] { hideTopics(); });
    m_drawPageTimer.onTick([this] { drawPage(); });
}

void HelpWindow::buildTitle(ShownSize shown)
{
    m_title->setObjectName("Picture1");
    m_title->setAccessibleName("Zorbel help");
    m_title->setPixmap(shownPicture(resourceFile(Picture::helpTitle), shown, *this));
    m_title->move(shown.point(360, 240));
    m_title->adjustSize();
}

// Every label that leads to a page, underlined, under the pointing hand.
void HelpWindow::buildLabels(ShownSize shown)
{
    // The hot spot is the tip of the pointing finger.
    const QCursor hand(QPixmap(resourceFile(Picture::hand)), 12, 1);
    // Starts from the window's own font, so the constructor has to call setFont before this step.
    QFont underlined = font();
    underlined.setUnderline(true);
    for (const HelpLabel& entry : helpLabels) {
        auto* label = new QLabel(text(entry.caption), this);
        label->setObjectName(text(entry.name));
        label->setFont(underlined);
        label->move(shown.point(entry.left, entry.top));
        label->adjustSize();
        label->setCursor(hand);
        label->installEventFilter(this);
        // Tab walks the labels shown, top to bottom and then along the foot.
        label->setFocusPolicy(Qt::StrongFocus);
        // The link's value is the index here, while the click and key handlers use a label's index
        // to look up helpLabels. The two agree only while an entry's link equals its position: the
        // entry at position 2 needs link value 2, or its label would follow another link.
        m_labels[static_cast<std::size_t>(entry.link)] = label;
    }
}

// A QLabel has no click signal, so the window watches the labels' events instead. Returning true
// ends the release here; other events go on to the label.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto clicked = std::find(m_labels.begin(), m_labels.end(), watched);
        // A click counts when the button comes up over the label it went down on.
        if (release->button() == Qt::LeftButton && clicked != m_labels.end()
            && (*clicked)->rect().contains(release->position().toPoint())) {
            follow(helpLabels[static_cast<std::size_t>(clicked - m_labels.begin())].link);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // With no focus, or focus on something other than a label, this is the end iterator, and Enter
    // or Space then does nothing.
    const auto focused = std::find(m_labels.begin(), m_labels.end(), focusWidget());
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (focused != m_labels.end())
            follow(helpLabels[static_cast<std::size_t>(focused - m_labels.begin())].link);
        break;
    case Qt::Key_Escape:
        follow(HelpLink::exit);
        break;
    case Qt::Key_Home:
        follow(HelpLink::home);
        break;
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
        follow(HelpLink::back);
        break;
    case Qt::Key_PageDown:
        follow(HelpLink::next);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void HelpWindow::follow(HelpLink link)
{
    if (link == HelpLink::exit) {
        // WA_DeleteOnClose deletes the window later, from the event loop, so the handler that
        // called follow can still return through it.
        close();
        return;
    }
    // The page is drawn on the ticks that follow, not during the click.
    if (m_pages.follow(link))
        m_hideTopicsTimer.start();
}

void HelpWindow::hideTopics()
{
    // Between two text pages the list is already hidden, so the labels are left alone.
    if (m_listShown) {
        m_listShown = false;
        showTopics(false);
    }
    m_drawPageTimer.start();
    m_hideTopicsTimer.stop();
}

void HelpWindow::drawPage()
{
    // The home page prints nothing, so this is also what removes the last text page when going
    // home.
    m_surface->clear();
    if (m_pages.page() == HelpPages::homePage) {
        m_listShown = true;
        showTopics(true);
        showTitle(true);
    } else {
        showTitle(false);
        for (const PlacedHelpLine& line : placedLines(helpPage(m_pages.page())))
            m_surface->print(line.left, line.top, text(line.text));
    }
    m_drawPageTimer.stop();
}

void HelpWindow::showTopics(bool shown)
{
    for (const HelpLabel& entry : helpLabels) {
        // Labels that are not topics keep their state, so they stay usable on the text pages.
        if (!isTopic(entry.link))
            continue;
        QLabel* label = m_labels[static_cast<std::size_t>(entry.link)];
        label->setVisible(shown);
        label->setEnabled(shown);
    }
}

void HelpWindow::showTitle(bool shown)
{
    m_title->setVisible(shown);
    m_title->setEnabled(shown);
}

} // namespace zorbel
