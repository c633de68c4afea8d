#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zorbel {

// The keys players of desktop games expect of a window: Enter presses the button that holds the
// focus, or else the window's default choice; Escape takes the window's way out. Keys a control
// uses itself (typing in a box, Space on a check box) stay with the control. The window's boxes
// with a list are built before it.
class WindowKeys : public QObject {
    Q_OBJECT

public:
    // A window without a default choice passes no `enter`.
    WindowKeys(QWidget& window, std::function<void()> escape, std::function<void()> enter = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::function<void()> m_escape;
    std::function<void()> m_enter;
};

} // namespace zorbel
