#pragma once

#include <QObject>
#include <QWidget>

namespace zorbel {

// What a tool window's title bar holds: nothing but the caption (no control box), or the caption
// and a close box. None has a minimise or maximise button.
enum class TitleBar { captionOnly, closeBox };

// The window flags a tool window asks for: a thin title bar over a window of its owner's, with
// exactly the buttons its title bar holds.
Qt::WindowFlags toolWindowFlags(TitleBar titleBar);

// Asks the window manager for a tool window's frame beyond its flags, for every tool window in one
// place: on X11, the toolbar window type ahead of the utility type the flags give. Openbox reads
// neither the flags' Motif hints about buttons nor a utility window's type as taking minimising
// away, and keeps a disabled maximise button beside a minimise button; a toolbar loses both, once
// its fixed size (QWidget::setFixedSize, which every tool window takes) rules out maximising.
// Openbox keeps a close box on every window with a title bar, whatever it is asked. The window
// type goes on as the native window is made, before it is first mapped, when window managers read
// it.
class ToolWindowFrame : public QObject {
    Q_OBJECT

public:
    explicit ToolWindowFrame(QWidget& window);

    // The X11 window types Qt puts ahead of those the flags give: the value of the QWindow's
    // property `windowTypeProperty`, here the toolbar type, once the native window exists.
    static constexpr int toolbarWindowType = 0x000008;
    static constexpr const char* windowTypeProperty = "_q_xcb_wm_window_type";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askForWindowType();

    QWidget& m_window;
};

} // namespace zorbel
