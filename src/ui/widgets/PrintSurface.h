#pragma once

#include "ui/widgets/ShownSize.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace zorbel {

// A window's persistent drawing: lines of text printed at positions in twips, kept and redrawn
// whenever the window is uncovered, and readable by tests as a player would see them. A text too
// long for the room before the next text printed to its right on the same line ends in "..."
// instead of running into it.
class PrintSurface : public QWidget {
    Q_OBJECT

public:
    struct Line {
        int left; // twips
        int top;
        QString text;
    };

    // Prints in twips at the size its window is shown at.
    PrintSurface(ShownSize shown, QWidget* parent);

    void print(int left, int top, const QString& text);
    // Wipes everything printed so far, as a window does before it draws a new page.
    void clear();
    const std::vector<Line>& lines() const { return m_lines; }
    // The line's text as it is drawn, shortened where it would reach the next text on its right.
    QString shownText(std::size_t index) const;
    // The letters the line is drawn in: smaller, down to the smallest legible, where that shows a
    // text whole that would reach the next text (a date in a wide locale); else the surface's own.
    QFont shownFont(std::size_t index) const;
    void setTextColour(QColor colour) { m_colour = colour; }
    // Everything printed as a screen reader reads it: one line a row, top to bottom, each row's
    // texts from the left.
    QString readText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The pixels from the line's left to the next text on its right, if any.
    std::optional<int> room(std::size_t index) const;
    // A screen reader reads the surface again after every change.
    void tellReaders();

private:
    ShownSize m_shown;
    std::vector<Line> m_lines;
    QColor m_colour = Qt::black;
};

} // namespace zorbel
