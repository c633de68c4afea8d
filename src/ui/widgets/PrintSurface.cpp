#include "ui/widgets/PrintSurface.h"

#include <QPainter>
#include <algorithm>
#include <optional>

namespace zorbel {

PrintSurface::PrintSurface(ShownSize shown, QWidget* parent)
    : QWidget(parent)
    , m_shown(shown)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PrintSurface::print(int left, int top, const QString& text)
{
    m_lines.push_back({ left, top, text });
    update();
}

void PrintSurface::clear()
{
    m_lines.clear();
    update();
}

QString PrintSurface::shownText(std::size_t index) const
{
    const Line& line = m_lines[index];
    std::optional<int> nextLeft;
    for (const Line& other : m_lines) {
        if (other.top == line.top && other.left > line.left)
            nextLeft = std::min(other.left, nextLeft.value_or(other.left));
    }
    if (!nextLeft)
        return line.text;
    // Narrow columns such as a score before its "Pts" are laid out to just hold their text, so the
    // whole room up to the next text is the line's.
    return QFontMetrics(font()).elidedText(
        line.text, Qt::ElideRight, m_shown.pixels(*nextLeft) - m_shown.pixels(line.left));
}

void PrintSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_colour);
    const QFontMetrics metrics(font());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        painter.drawText(
            m_shown.point(line.left, line.top) + QPoint(0, metrics.ascent()), shownText(i));
    }
}

} // namespace zorbel
