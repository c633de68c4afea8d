#include "ui/board/GoalArrows.h"

#include "ui/board/BoardWidget.h"

#include <QPainter>
#include <QPolygonF>

namespace zorbel {

namespace {
// Each arrow in twips: its point and the middle of its back, level with the name's middle, in the
// margin outside the name's box.
struct ArrowPlace {
    QPoint point;
    QPoint back;
};
constexpr int nameMiddle = 290;
const ArrowPlace arrowPlaces[] = {
    { { 150, nameMiddle }, { 420, nameMiddle } }, // player 1, left of `p1`, to the left goal
    { { 9330, nameMiddle }, { 9060, nameMiddle } }, // player 2, right of `p2`, to the right goal
};
constexpr int arrowHalfHeight = 105;

QString goalSide(int player)
{
    return player == 1 ? "left" : "right";
}
} // namespace

GoalArrows::GoalArrows(BoardWidget& board)
    : QWidget(&board)
    , m_board(board)
{
    setObjectName("goalArrows");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board.rect());
    lower(); // over the background, under every control
}

void GoalArrows::followTurn(int player)
{
    QWidget* turn = m_board.control(Control::arrow);
    if (player != 1 && player != 2) {
        turn->setToolTip(QString());
        return;
    }
    const QString name = m_board.name(player == 1 ? Control::p1 : Control::p2);
    turn->setToolTip(QString("%1's turn: %1 kicks at the %2 goal").arg(name, goalSide(player)));
}

void GoalArrows::paintEvent(QPaintEvent*)
{
    const ShownSize shown = m_board.shownSize();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // White as the names, with a dark edge that keeps it clear on any scene.
    painter.setPen(QPen(Qt::black, shown.scaled(1)));
    painter.setBrush(Qt::white);
    const QPointF up(0, shown.pixels(arrowHalfHeight));
    for (const ArrowPlace& place : arrowPlaces) {
        const QPointF point = shown.point(place.point.x(), place.point.y());
        const QPointF back = shown.point(place.back.x(), place.back.y());
        painter.drawPolygon(QPolygonF({ point, back - up, back + up }));
    }
}

} // namespace zorbel
