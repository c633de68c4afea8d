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
    if (watched == &m_window && event->type() == QEvent::ActivationChange
        && m_window.isActiveWindow())
        place();
    return false;
}

void KeptOverMainWindow::place()
{
    if (m_mainWindow)
        m_window.move(m_mainWindow->pos() + m_shown.point(m_offset.x(), m_offset.y()));
}

} // namespace zorbel
