/*
 * Turns mouse releases and key presses into one `clicked` signal, which goes out only while the
 * control is clickable. The same flag, with the pointer's coming and going, decides whether a
 * light is painted over the picture. A change of the flag is also told to screen readers when the
 * control counts as a button.
 */
#include "ui/widgets/BoardControl.h"

#include "ui/widgets/WidgetAccessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zorbel {

BoardControl::BoardControl(ShownSize shown, QWidget* parent)
    : QLabel(parent)
    , m_shown(shown)
{
    installWidgetAccessibility();
}

void BoardControl::setClickable(bool clickable)
{
    if (clickable == m_clickable)
        return;
    m_clickable = clickable;
    if (!isButton())
        return;
    // The state names what has changed, not its new value, so `disabled` is set whether the button
    // goes on or off.
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void BoardControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the control still ends in a release here, so the position is checked and
    // letting go outside cancels the click.
    if (m_clickable && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void BoardControl::keyPressEvent(QKeyEvent* event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier, so that one is let through.
    if (!press || event->modifiers() & ~Qt::KeypadModifier)
        return QLabel::keyPressEvent(event);
    pressByKey();
}

void BoardControl::enterEvent(QEnterEvent* event)
{
    m_underPointer = true;
    update();
    QLabel::enterEvent(event);
}

void BoardControl::leaveEvent(QEvent* event)
{
    m_underPointer = false;
    update();
    QLabel::leaveEvent(event);
}

void BoardControl::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!isLit())
        return;
    // A light wash and a bright edge over the designed picture, which stays as it is beneath.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255, 60));
    // At least one pixel, or the edge would vanish at small sizes.
    const int edge = std::max(1, qRound(m_shown.scaled(1)));
    const QColor bright(255, 225, 60);
    painter.fillRect(0, 0, width(), edge, bright);
    painter.fillRect(0, height() - edge, width(), edge, bright);
    painter.fillRect(0, 0, edge, height(), bright);
    painter.fillRect(width() - edge, 0, edge, height(), bright);
}

void BoardControl::pressByKey()
{
    if (m_clickable && !isHidden())
        emit clicked();
}

} // namespace zorbel
