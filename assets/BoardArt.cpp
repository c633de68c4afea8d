#include "BoardArt.h"

#include "GroundColours.h"
#include "PaintedTwips.h"
#include "PaintingHelpers.h"
#include "match/BoardLayout.h"

#include <QFont>
#include <QPainterPath>

namespace zorbel::assets {

namespace {
// The grid from goal column to goal column, and from wall to wall.
constexpr int firstColumnX = board::leftGoalColumn;
constexpr int lastColumnX = board::rightGoalColumn;
constexpr int firstRowY = board::topRow - board::stepTwips;
constexpr int lastRowY = board::bottomRow + board::stepTwips;

// A square's cell: the ball picture's place, with a margin of ground colour around it.
QRectF cellAt(Square square)
{
    const QRectF ball = pixelRect(square.x, square.y, 285, 270);
    return ball.adjusted(-3.5, -4, 3.5, 4);
}

// The walls' cells hug the ball picture more closely, so that the bottom row shows whole above the
// window's bottom edge (the board is 6585 twips high) and the top row matches it.
QRectF wallCellAt(Square square)
{
    const QRectF ball = pixelRect(square.x, square.y, 285, 270);
    return ball.adjusted(-3.5, -1.5, 3.5, 1.5);
}

void paintCell(QPainter& painter, QRectF cell, QColor colour)
{
    painter.setPen(QPen(ground::grout, 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(cell, 3, 3);
}

void paintField(QPainter& painter)
{
    // The oval's turf, a shade apart from the scenery, inside its boundary line.
    const QRectF oval(22, 90, 596, 360);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2));
    painter.setBrush(QColor(58, 126, 52));
    painter.drawEllipse(oval);

    for (int y = firstRowY; y <= lastRowY; y += board::stepTwips) {
        for (int x = firstColumnX; x <= lastColumnX; x += board::stepTwips) {
            const Square square { x, y };
            const bool wall = y == firstRowY || y == lastRowY;
            if (isPlayingSquare(square))
                paintCell(painter, cellAt(square), squareColour(squareKind(square)));
            else if (boundaryAt(square))
                paintCell(painter, wall ? wallCellAt(square) : cellAt(square), ground::boundary);
            else if (scoringSquareAt(square))
                paintCell(painter, cellAt(square), ground::plain);
        }
    }
}

// Four posts at each end: the behind posts outside the goal posts, between the scoring squares.
void paintPosts(QPainter& painter)
{
    using namespace board;
    const int belowScoringSquares = lowerBehindRow + stepTwips;
    const double postRows[]
        = { upperBehindRow - 20, middleRow - 20, lowerBehindRow - 20, belowScoringSquares - 20 };
    for (int x : { firstColumnX, lastColumnX }) {
        const double centreX = exactPixels(x) + 9.5;
        painter.setPen(QPen(QColor(255, 255, 255), 1));
        painter.drawLine(QPointF(centreX, exactPixels(upperBehindRow) - 2),
            QPointF(centreX, exactPixels(belowScoringSquares) - 2));
        for (double row : postRows) {
            const bool goalPost = row == middleRow - 20 || row == lowerBehindRow - 20;
            const double radius = goalPost ? 3.2 : 2.2;
            painter.setPen(QPen(QColor(40, 40, 40), 1));
            painter.setBrush(QColor(255, 255, 255));
            painter.drawEllipse(
                QPointF(centreX, exactPixels(static_cast<int>(row))), radius, radius);
        }
    }
}

void paintCentre(QPainter& painter)
{
    const QPointF centre = pixelPoint(board::centre.x, board::centre.y) + QPointF(9.5, 9);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 24, 24);
}

QFont headingFont(int pixelSize, bool bold = true)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void text(
    QPainter& painter, QRectF area, const QString& words, Qt::Alignment alignment = Qt::AlignLeft)
{
    painter.drawText(area, alignment | Qt::AlignVCenter, words);
}

// A boxed area of the panels: black inside in the solid form. In the other the scenery shows
// through, dimmed just enough that the small white writing on it reads over the brightest scene.
void paintBox(QPainter& painter, const Scene& scene, QRectF box, bool solid)
{
    painter.setPen(QPen(scene.panelOutline, 1.5));
    painter.setBrush(solid ? QColor(Qt::black) : QColor(0, 0, 0, 110));
    painter.drawRoundedRect(box, 4, 4);
}

// Without their faces, in the transparent form, the stopwatches' seconds stand in boxes of their
// own, or they would be lost in the stands and trees beside the ground. The boxes are darker than
// the panels': the seconds' light blue needs a darker ground than white writing does.
void paintStopwatchPlaces(QPainter& painter, const Scene& scene)
{
    for (Control seconds : { Control::w1, Control::w2 }) {
        const ControlDesign& d = designOf(seconds);
        // Wide enough for the two digits of the longest turn, centred as the digits are.
        const QPointF centre = pixelRect(d.x, d.y, d.width, d.height).center();
        painter.setPen(QPen(scene.panelOutline, 1.5));
        painter.setBrush(QColor(0, 0, 0, 210));
        painter.drawRoundedRect(QRectF(centre.x() - 22, centre.y() - 19, 44, 38), 4, 4);
    }
}

// One player's score panel: goals, behinds and total by quarter, and the Stats column.
void paintScorePanel(
    QPainter& painter, const Scene& scene, bool solid, Control goals, Control marks)
{
    const double left = exactPixels(designOf(goals).x);
    const double statsX = exactPixels(designOf(marks).x);
    const PanelBox panel = scorePanel(goals == Control::g1 ? 1 : 2);
    paintBox(painter, scene, pixelRect(panel.x, panel.y, panel.width, panel.height), solid);
    // The headings take the panel's light outline colour, on the solid form's black and on the
    // dimmed scenery of the transparent form alike.
    painter.setPen(scene.panelOutline);
    painter.setFont(headingFont(8));
    const char* scoreHeadings[] = { "G", "B", "T" };
    for (int column = 0; column < 3; ++column)
        text(painter, QRectF(left + 18 * column, 29, 16, 11), scoreHeadings[column]);
    const double rowTops[] = { 42, 53, 64, 75 };
    const char* statNames[] = { "Marks", "Bounce", "F/Kicks", "Total" };
    for (int row = 0; row < 4; ++row) {
        text(painter, QRectF(left - 12, rowTops[row], 10, 11), QString::number(row + 1));
        text(painter, QRectF(statsX - 48, rowTops[row], 45, 11), statNames[row], Qt::AlignRight);
    }
    text(painter, QRectF(statsX - 48, 29, 45, 11), "Stats", Qt::AlignRight);
}

void paintClockAndDice(QPainter& painter, const Scene& scene, bool solid)
{
    const double top = exactPixels(designOf(Control::min).y) - 4;
    paintBox(painter, scene, QRectF(exactPixels(designOf(Control::min).x) - 5, top, 66, 44), solid);
    for (Control die : { Control::die1, Control::die2 })
        paintBox(painter, scene, QRectF(exactPixels(designOf(die).x) - 4, top, 25, 44), solid);
    paintBox(
        painter, scene, QRectF(exactPixels(designOf(Control::roll).x) - 4, top - 1, 39, 51), solid);
}

QPainterPath arrowShape(QRectF box, Direction direction)
{
    QPainterPath path;
    const QPointF c = box.center();
    switch (direction) {
    case Direction::up:
        path.moveTo(c.x(), box.top());
        path.lineTo(box.right(), box.top() + box.width());
        path.lineTo(c.x() + 1.5, box.top() + box.width());
        path.lineTo(c.x() + 1.5, box.bottom());
        path.lineTo(c.x() - 1.5, box.bottom());
        path.lineTo(c.x() - 1.5, box.top() + box.width());
        path.lineTo(box.left(), box.top() + box.width());
        break;
    case Direction::down:
        path = arrowShape(box, Direction::up)
            * QTransform().translate(0, box.top() + box.bottom()).scale(1, -1);
        return path;
    case Direction::left:
        path.moveTo(box.left(), c.y());
        path.lineTo(box.left() + box.height(), box.top());
        path.lineTo(box.left() + box.height(), c.y() - 1.5);
        path.lineTo(box.right(), c.y() - 1.5);
        path.lineTo(box.right(), c.y() + 1.5);
        path.lineTo(box.left() + box.height(), c.y() + 1.5);
        path.lineTo(box.left() + box.height(), box.bottom());
        break;
    case Direction::right:
        path = arrowShape(box, Direction::left)
            * QTransform().translate(box.left() + box.right(), 0).scale(-1, 1);
        return path;
    case Direction::none:
        break;
    }
    path.closeSubpath();
    return path;
}

// A pad's own arrows, bright, under the pale arrow pictures: hiding a picture marks the choice.
void paintPad(
    QPainter& painter, const Scene& scene, bool solid, std::initializer_list<Control> arrows)
{
    QRectF bounds;
    for (Control arrow : arrows) {
        const ControlDesign& d = designOf(arrow);
        bounds = bounds.united(pixelRect(d.x, d.y, d.width, d.height));
    }
    paintBox(painter, scene, bounds.adjusted(-3, -3, 3, 3), solid);
    const Direction directions[]
        = { Direction::up, Direction::down, Direction::left, Direction::right };
    int i = 0;
    for (Control arrow : arrows) {
        const ControlDesign& d = designOf(arrow);
        painter.setPen(QPen(QColor(120, 60, 0), 1));
        painter.setBrush(QColor(255, 210, 40));
        painter.drawPath(
            arrowShape(pixelRect(d.x, d.y, d.width, d.height).adjusted(0.5, 0.5, -0.5, -0.5),
                directions[i++]));
    }
}

void paintTop(QPainter& painter, const Scene& scene, bool solid)
{
    paintScorePanel(painter, scene, solid, Control::g1, Control::m1);
    paintScorePanel(painter, scene, solid, Control::g2, Control::m2);
    paintClockAndDice(painter, scene, solid);
    paintPad(
        painter, scene, solid, { Control::up1, Control::down1, Control::lefty1, Control::right1 });
    paintPad(
        painter, scene, solid, { Control::up2, Control::down2, Control::lefty2, Control::right2 });
    if (!solid)
        paintStopwatchPlaces(painter, scene);
}
} // namespace

QColor squareColour(SquareKind kind)
{
    switch (kind) {
    case SquareKind::light:
        return ground::light;
    case SquareKind::outsideDark:
    case SquareKind::middleDark:
        return ground::dark;
    case SquareKind::plain:
        break;
    }
    return ground::plain;
}

QPainterPath padArrowShape(QRectF box, Direction direction)
{
    return arrowShape(box, direction);
}

QImage boardBackground(const Scene& scene, bool solid)
{
    QImage image = canvas(backgroundSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintScenery(painter, scene, backgroundSize);
    paintField(painter);
    paintPosts(painter);
    paintCentre(painter);
    paintTop(painter, scene, solid);
    return image;
}

QImage newGameBackdrop(const Scene& scene)
{
    QImage image = canvas(backdropSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintScenery(painter, scene, backdropSize);

    QFont font("Liberation Serif");
    font.setPixelSize(16);
    painter.setFont(font);
    const QColor captionRed(255, 40, 40);
    // Red reads well only on near black, so every caption and the time-per-turn box stand on a
    // black plate of their own, with the scene showing around them.
    auto plate = [&](QRectF area) {
        painter.setPen(QPen(scene.panelOutline, 1));
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(area.adjusted(-5, -4, 5, 4), 4, 4);
    };
    struct Caption {
        int x;
        int y;
        const char* words;
    };
    // Beside the dialog's controls, whose tops are in twips.
    const Caption captions[] = {
        { 10, 480, "Number of Players?" },
        { 190, 480, "1" },
        { 190, 820, "2" },
        { 10, 1350, "Player One Name?" },
        { 10, 1800, "Player Two Name?" },
        { 10, 2280, "Quarter Length?" },
        { 10, 2760, "Difficulty Level?" },
        { 10, 3310, "Timer On / Off ?" },
        { 190, 3310, "On" },
        { 190, 3620, "Off" },
        { 10, 3960, "Timer Settings" },
    };
    auto lineOf = [](const Caption& caption) {
        return QRectF(caption.x, exactPixels(caption.y) - 3, 160, 20);
    };
    plate(pixelRect(2500, 3960, 1455, 285).adjusted(5, 3, -5, -3)); // the time-per-turn box
    for (const Caption& caption : captions)
        plate(
            painter.boundingRect(lineOf(caption), Qt::AlignLeft | Qt::AlignVCenter, caption.words));
    painter.setPen(captionRed);
    for (const Caption& caption : captions)
        painter.drawText(lineOf(caption), Qt::AlignLeft | Qt::AlignVCenter, caption.words);
    return image;
}

} // namespace zorbel::assets
