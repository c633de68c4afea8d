/*
 * Listens to the application's focus changes and lays a child widget of the window around the
 * control that gains the focus. The frame takes neither mouse nor focus itself, so the control
 * beneath works as before.
 */
#include "ui/widgets/FocusFrame.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace zorbel {

namespace {
const QColor frameColour(255, 225, 60); // the light of a board control under the pointer
} // namespace

FocusFrame::FocusFrame(QWidget& window, ShownSize shown)
    : QWidget(&window)
    , m_shown(shown)
{
    setObjectName("focusFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget*, QWidget* focused) { follow(focused); });
}

void FocusFrame::follow(QWidget* focused)
{
    // Only direct children of the window are framed, because a widget's geometry is given in its
    // parent's coordinates. Focus on a deeper widget of the same window hides the frame.
    if (!focused || focused->parentWidget() != parentWidget()) {
        // Focus gone to another window keeps this one's frame where the player left it.
        if (focused && focused->window() == window())
            hide();
        return;
    }
    m_framed = focused;
    // A margin of 3 around an edge of 2 leaves one pixel clear between control and frame at the
    // designed size.
    const int margin = std::max(2, qRound(m_shown.scaled(3)));
    setGeometry(focused->geometry().adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int edge = std::max(2, qRound(m_shown.scaled(2)));
    painter.fillRect(0, 0, width(), edge, frameColour);
    painter.fillRect(0, height() - edge, width(), edge, frameColour);
    painter.fillRect(0, 0, edge, height(), frameColour);
    painter.fillRect(width() - edge, 0, edge, height(), frameColour);
}

} // namespace zorbel
