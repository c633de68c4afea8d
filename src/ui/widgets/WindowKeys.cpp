#include "ui/widgets/WindowKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace zorbel {

WindowKeys::WindowKeys(QWidget& window, std::function<void()> escape, std::function<void()> enter)
    : QObject(&window)
    , m_window(window)
    , m_escape(std::move(escape))
    , m_enter(std::move(enter))
{
    window.installEventFilter(this);
    // A box with a list keeps Enter and Escape to itself; its list, when open, is a window of its
    // own and keeps them still.
    for (QComboBox* box : window.findChildren<QComboBox*>())
        box->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key no control took comes up to the window.
    if (event->type() != QEvent::KeyPress
        || (watched != &m_window && !qobject_cast<QComboBox*>(watched)))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        m_escape();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(m_window.focusWidget())) {
            button->click();
            return true;
        }
        if (!m_enter)
            return false;
        m_enter();
        return true;
    default:
        return false;
    }
}

} // namespace zorbel
