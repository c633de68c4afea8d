#include "ui/widgets/ToolWindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace zorbel {

Qt::WindowFlags toolWindowFlags(TitleBar titleBar)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Qt gives a window with a close box its system menu too: the menu is asked for with the box.
    if (titleBar == TitleBar::closeBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

ToolWindowFrame::ToolWindowFrame(QWidget& window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
    askForWindowType();
}

bool ToolWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The native window is made as the window is first shown, before it is mapped.
    if (watched == &m_window && event->type() == QEvent::WinIdChange)
        askForWindowType();
    return false;
}

void ToolWindowFrame::askForWindowType()
{
    QWindow* window = m_window.windowHandle();
    if (!window || !window->handle())
        return;
    window->setProperty(windowTypeProperty, toolbarWindowType);
    // Qt's X11 window reads the types when its flags are set, which happened as it was made:
    // setting them again, by way of a passing change, writes the types onto the window.
    if (QGuiApplication::platformName() == "xcb") {
        const Qt::WindowFlags flags = window->flags();
        window->setFlags(flags ^ Qt::WindowContextHelpButtonHint);
        window->setFlags(flags);
    }
}

} // namespace zorbel
