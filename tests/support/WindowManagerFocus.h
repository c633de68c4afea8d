#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zorbel::testing {

// Hands activation on as a desktop's window manager does, which the offscreen platform does not:
// when the active window is hidden, its parent's window becomes active before anything shown after
// it asks for activation. The activation goes through the platform, as the window system's does.
class WindowManagerFocus : public QObject {
public:
    WindowManagerFocus() { qApp->installEventFilter(this); }
    ~WindowManagerFocus() override { qApp->removeEventFilter(this); }

    WindowManagerFocus(const WindowManagerFocus&) = delete;
    WindowManagerFocus& operator=(const WindowManagerFocus&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow())
            return false;
        if (event->type() == QEvent::WindowActivate)
            m_active = widget;
        // Qt has let go of the window's activation by the time it is hidden; the manager has not.
        if (event->type() == QEvent::Hide && widget == m_active && widget->parentWidget()) {
            m_active = nullptr;
            widget->parentWidget()->window()->activateWindow();
        }
        return false;
    }

private:
    QPointer<QWidget> m_active; // the window last made active
};

} // namespace zorbel::testing
