#include "ui/board/BoardText.h"

#include <QAccessible>
#include <QWidget>

namespace zorbel {

BoardText::BoardText(const char* name, Kind kind, std::function<QRect()> place, QWidget* board)
    : QObject(board)
    , m_kind(kind)
    , m_place(std::move(place))
    , m_board(board)
{
    setObjectName(name);
}

void BoardText::setText(const QString& text)
{
    // The same news twice is told twice: a second bounce won is news again.
    if (text == m_text && m_kind == Kind::state)
        return;
    m_text = text;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    if (m_kind == Kind::news && !text.isEmpty()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

} // namespace zorbel
