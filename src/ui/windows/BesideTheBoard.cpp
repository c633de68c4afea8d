#include "ui/windows/BesideTheBoard.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zorbel {

namespace {
// The window's place against one side of the board, if the room holds it there.
class Sides {
public:
    Sides(QRect room, QSize size, int gap)
        : m_room(room)
        , m_size(size)
        , m_gap(gap)
    {
    }

    std::optional<QPoint> below(QRect board) const
    {
        const int top = end(board).y() + m_gap;
        if (top + m_size.height() > end(m_room).y())
            return std::nullopt;
        return QPoint(within(board.left(), m_room.left(), end(m_room).x() - m_size.width()), top);
    }
    std::optional<QPoint> right(QRect board) const
    {
        const int left = end(board).x() + m_gap;
        if (left + m_size.width() > end(m_room).x())
            return std::nullopt;
        return QPoint(left, level(board));
    }
    std::optional<QPoint> left(QRect board) const
    {
        const int left = board.left() - m_gap - m_size.width();
        if (left < m_room.left())
            return std::nullopt;
        return QPoint(left, level(board));
    }
    // The window at the room's foot, as far left as the board's left.
    QPoint foot(QRect board) const
    {
        return { within(board.left(), m_room.left(), end(m_room).x() - m_size.width()),
            end(m_room).y() - m_size.height() };
    }

private:
    // The first pixel past the rectangle's right and bottom.
    static QPoint end(QRect rect) { return rect.topLeft() + QPoint(rect.width(), rect.height()); }
    static int within(int value, int least, int most)
    {
        return std::max(least, std::min(value, most));
    }
    // Level with the board's top, as far as the room allows.
    int level(QRect board) const
    {
        return within(board.top(), m_room.top(), end(m_room).y() - m_size.height());
    }

    QRect m_room;
    QSize m_size;
    int m_gap;
};
} // namespace

BesideTheBoard placeBesideTheBoard(QRect room, QRect board, QSize size, int gap)
{
    const Sides sides(room, size, gap);
    for (const auto side : { &Sides::below, &Sides::right, &Sides::left }) {
        if (const auto place = (sides.*side)(board))
            return { *place, board.topLeft() };
    }
    // The board moves to the top for room below, or to one edge for room on the other side.
    const std::array moves = {
        std::pair { &Sides::below, board.translated(0, room.top() - board.top()) },
        std::pair { &Sides::right, board.translated(room.left() - board.left(), 0) },
        std::pair { &Sides::left, board.translated(room.right() - board.right(), 0) },
    };
    for (const auto& [side, moved] : moves) {
        if (const auto place = (sides.*side)(moved))
            return { *place, moved.topLeft() };
    }
    return { sides.foot(board), board.topLeft() };
}

} // namespace zorbel
