#include "ui/widgets/PrintSurface.h"

#include "ui/widgets/FittedText.h"
#include "ui/widgets/WidgetAccessibility.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>
#include <map>
#include <optional>

namespace zorbel {

PrintSurface::PrintSurface(ShownSize shown, QWidget* parent)
    : QWidget(parent)
    , m_shown(shown)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installWidgetAccessibility();
}

void PrintSurface::print(int left, int top, const QString& text)
{
    m_lines.push_back({ left, top, text });
    update();
    tellReaders();
}

void PrintSurface::clear()
{
    m_lines.clear();
    update();
    tellReaders();
}

QString PrintSurface::readText() const
{
    std::map<int, std::map<int, QString>> rows; // by top, then left
    for (const Line& line : m_lines)
        rows[line.top][line.left] = line.text.simplified();
    QStringList read;
    for (const auto& [top, texts] : rows) {
        QStringList row;
        for (const auto& [left, text] : texts)
            row << text;
        read << row.join(' ');
    }
    return read.join('\n');
}

void PrintSurface::tellReaders()
{
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

std::optional<int> PrintSurface::room(std::size_t index) const
{
    const Line& line = m_lines[index];
    std::optional<int> nextLeft;
    for (const Line& other : m_lines) {
        if (other.top == line.top && other.left > line.left)
            nextLeft = std::min(other.left, nextLeft.value_or(other.left));
    }
    // Narrow columns such as a score before its "Pts" are laid out to just hold their text, so the
    // whole room up to the next text is the line's.
    if (!nextLeft)
        return std::nullopt;
    return m_shown.pixels(*nextLeft) - m_shown.pixels(line.left);
}

QFont PrintSurface::shownFont(std::size_t index) const
{
    const std::optional<int> width = room(index);
    if (!width)
        return font();
    const QString& text = m_lines[index].text;
    const auto fits = [&](const QFont& letters) {
        return QFontMetrics(letters).horizontalAdvance(text) <= *width;
    };
    QFont smaller = font();
    const int smallest = qRound(m_shown.scaled(smallestLegiblePixels));
    while (!fits(smaller) && smaller.pixelSize() > smallest)
        smaller.setPixelSize(smaller.pixelSize() - 1);
    // A text that cannot show whole even so, a long name, keeps the surface's letters and is cut.
    return fits(smaller) ? smaller : font();
}

QString PrintSurface::shownText(std::size_t index) const
{
    const std::optional<int> width = room(index);
    if (!width)
        return m_lines[index].text;
    return QFontMetrics(shownFont(index)).elidedText(m_lines[index].text, Qt::ElideRight, *width);
}

void PrintSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_colour);
    // Smaller letters keep the line's baseline.
    const int baseline = QFontMetrics(font()).ascent();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        painter.setFont(shownFont(i));
        painter.drawText(m_shown.point(line.left, line.top) + QPoint(0, baseline), shownText(i));
    }
}

} // namespace zorbel
