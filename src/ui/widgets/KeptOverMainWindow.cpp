#include "ui/widgets/KeptOverMainWindow.h"

#include <QEvent>
#include <QWidget>

namespace zorbel {

KeptOverMainWindow::KeptOverMainWindow(
    QWidget& window, const QWidget* mainWindow, QPoint offset, ShownSize shown)
    : QObject(&window)
    , m_window(window)
    , m_mainWindow(mainWindow)
    , m_offset(offset)
    , m_shown(shown)
{
    window.installEventFilter(this);
    place();
}

bool KeptOverMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A window dragged by its title bar goes back at once; one moved while another window was
    // active goes back when it is active again.
    const bool activated = event->type() == QEvent::ActivationChange && m_window.isActiveWindow();
    const bool moved = event->type() == QEvent::Move && m_window.isVisible();
    if (watched == &m_window && (activated || moved))
        place();
    return false;
}

void KeptOverMainWindow::place()
{
    if (!m_mainWindow)
        return;
    const QPoint place = m_mainWindow->pos() + m_shown.point(m_offset.x(), m_offset.y());
    if (m_window.pos() != place)
        m_window.move(place);
}

} // namespace zorbel
