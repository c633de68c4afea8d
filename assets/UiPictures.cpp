#include "UiPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace zorbel::assets {

namespace {

constexpr QColor rgb(unsigned hex, int alpha = 255)
{
    return QColor(int((hex >> 16) & 0xff), int((hex >> 8) & 0xff), int(hex & 0xff), alpha);
}

constexpr QColor kInk = rgb(0x2a1e1e); // outline colour of every cartoon figure
constexpr QColor kLetterInk = rgb(0x1c1c3a);
constexpr std::array kLetterColours { rgb(0xff3b30), rgb(0xff9500), rgb(0xffd60a), rgb(0x34c759),
    rgb(0x1e90ff), rgb(0xb45ae6) };

struct TeamColours {
    QColor shirt;
    QColor trim;
};

constexpr std::array kTeams { TeamColours { rgb(0x1b2a6b), rgb(0xffffff) },
    TeamColours { rgb(0xc8102e), rgb(0x1a1a1a) }, TeamColours { rgb(0xf2b705), rgb(0x5a3a1a) },
    TeamColours { rgb(0x1e6fd9), rgb(0xe8312f) }, TeamColours { rgb(0x7a1f3d), rgb(0x7cc7f2) },
    TeamColours { rgb(0x1e8c45), rgb(0xffffff) } };
constexpr std::array kSkins { rgb(0xf7d2b0), rgb(0xe8b48a), rgb(0xc68642), rgb(0x8d5524) };
constexpr std::array kHair { rgb(0x4a2f1b), rgb(0x1c1c1c), rgb(0xe0b55a), rgb(0xb5532a),
    rgb(0x9a9a9a) };

template <typename Palette> auto pick(const Palette& palette, int index)
{
    return palette[std::size_t(index) % palette.size()];
}

template <typename Draw> QImage paintedImage(QSize size, const QColor& background, Draw&& draw)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    painter.end();
    return image;
}

QFont pixelFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The largest size (down to `smallest`) at which `words` fits in `width` pixels.
QFont fittedFont(
    const QString& family, const QString& words, qreal width, int largest, int smallest)
{
    QFont font = pixelFont(family, largest);
    for (int pixels = largest; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(words) <= width)
            break;
    }
    return font;
}

QPen inkPen(qreal width, const QColor& colour = kInk)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawShape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QPen& outline)
{
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPath(path);
}

// Outline drawn wholly outside the shape: a double-width stroke first, the fill over it.
void drawShapeWithRim(
    QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& rim, qreal rimWidth)
{
    p.setPen(QPen(rim, 2 * rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// A thick line with a cartoon outline, such as a limb or a finger.
void drawOutlinedStroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width,
    qreal ink, Qt::PenCapStyle cap = Qt::RoundCap)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + 2 * ink, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath polylinePath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path = polylinePath(points);
    path.closeSubpath();
    return path;
}

QPainterPath roundedRectPath(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QLinearGradient verticalShade(qreal top, qreal bottom, const QColor& upper, const QColor& lower)
{
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0, upper);
    shade.setColorAt(1, lower);
    return shade;
}

QLinearGradient horizontalShade(qreal left, qreal right, const QColor& first, const QColor& last)
{
    QLinearGradient shade(left, 0, right, 0);
    shade.setColorAt(0, first);
    shade.setColorAt(1, last);
    return shade;
}

QPointF pointOnCircle(QPointF centre, qreal radius, qreal degrees)
{
    const qreal radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

// ---------------------------------------------------------------------------------------------
// Football and goal posts

QPainterPath footballOutline(qreal length)
{
    const qreal half = length / 2;
    const qreal bulge = length * 0.42; // gives a girth of about 0.63 of the length
    QPainterPath ball(QPointF(-half, 0));
    ball.cubicTo(-half * 0.55, -bulge, half * 0.55, -bulge, half, 0);
    ball.cubicTo(half * 0.55, bulge, -half * 0.55, bulge, -half, 0);
    return ball;
}

void drawLaces(QPainter& p, qreal length)
{
    const qreal y = -length * 0.17;
    const qreal reach = length * 0.2;
    const int stitches = length > 60 ? 6 : 3;
    p.setPen(
        QPen(QColor(0xfa, 0xf4, 0xe8), std::max(0.8, length * 0.035), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-reach, y), QPointF(reach, y));
    for (int i = 0; i < stitches; ++i) {
        const qreal x = -reach + 2 * reach * (i + 0.5) / stitches;
        p.drawLine(QPointF(x, y - length * 0.045), QPointF(x, y + length * 0.045));
    }
}

void drawFootball(QPainter& p, QPointF centre, qreal length, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QPainterPath ball = footballOutline(length);
    QRadialGradient leather(QPointF(-length * 0.12, -length * 0.14), length * 0.6);
    leather.setColorAt(0, rgb(0xea7850));
    leather.setColorAt(0.45, rgb(0xbe3a22));
    leather.setColorAt(1, rgb(0x6e1a10));
    drawShape(p, ball, leather, inkPen(std::max(0.9, length * 0.035), rgb(0x3a0e08)));
    QPainterPath seam(QPointF(-length * 0.47, length * 0.01));
    seam.quadTo(0, length * 0.16, length * 0.47, length * 0.01);
    p.setPen(inkPen(std::max(0.6, length * 0.02), rgb(0x4a1008, 170)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(seam);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(-length * 0.16, -length * 0.2), length * 0.16, length * 0.045);
    drawLaces(p, length);
    p.restore();
}

void drawGoalPost(QPainter& p, const QRectF& post)
{
    const qreal width = post.width();
    QLinearGradient paint
        = horizontalShade(post.left(), post.right(), rgb(0xffffff), rgb(0xbcbcbc));
    paint.setColorAt(0.55, rgb(0xf2f2f2));
    drawShape(p, roundedRectPath(post, width * 0.4), paint, inkPen(width * 0.16, rgb(0x5e5e5e)));
}

// Two tall posts standing at the left and right edges of `span`.
void drawGoalPosts(QPainter& p, const QRectF& span, qreal postWidth)
{
    for (const qreal left : { span.left(), span.right() - postWidth })
        drawGoalPost(p, QRectF(left, span.top(), postWidth, span.height()));
}

// ---------------------------------------------------------------------------------------------
// Cartoon people

enum class Expression { Cheer, Grin, Whistle };
enum class Headwear { Hair, Beanie, Cap };

void drawEyes(QPainter& p, QPointF face, qreal r, Expression expression)
{
    for (const qreal side : { -1.0, 1.0 }) {
        const QPointF eye = face + QPointF(side * r * 0.36, -r * 0.12);
        if (expression == Expression::Cheer) {
            QPainterPath shut(eye + QPointF(-r * 0.17, r * 0.06));
            shut.quadTo(eye + QPointF(0, -r * 0.2), eye + QPointF(r * 0.17, r * 0.06));
            p.setBrush(Qt::NoBrush);
            p.setPen(inkPen(r * 0.13));
            p.drawPath(shut);
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(eye, r * 0.1, r * 0.14);
        const qreal tilt = expression == Expression::Whistle ? r * 0.1 : -r * 0.06;
        p.setPen(inkPen(r * 0.09));
        p.drawLine(eye + QPointF(-side * r * 0.18, -r * 0.28 - tilt),
            eye + QPointF(side * r * 0.16, -r * 0.3 + tilt));
    }
}

void drawMouth(QPainter& p, QPointF face, qreal r, Expression expression)
{
    const qreal line = r * 0.1;
    if (expression == Expression::Whistle) {
        p.setPen(inkPen(line));
        p.setBrush(rgb(0x7a1020));
        p.drawEllipse(face + QPointF(0, r * 0.45), r * 0.13, r * 0.13);
        return;
    }
    const bool grin = expression == Expression::Grin;
    const qreal half = grin ? r * 0.56 : r * 0.36;
    const qreal top = face.y() + r * (grin ? 0.22 : 0.28);
    const qreal bottom = face.y() + r * (grin ? 0.72 : 0.8);
    QPainterPath mouth(QPointF(face.x() - half, top));
    mouth.quadTo(face.x(), top + r * 0.08, face.x() + half, top);
    mouth.cubicTo(face.x() + half, bottom, face.x() - half, bottom, face.x() - half, top);
    drawShape(p, mouth, grin ? rgb(0xffffff) : rgb(0x7a1020), inkPen(line));
    p.save();
    p.setClipPath(mouth);
    if (grin) {
        p.setPen(inkPen(line * 0.8));
        p.drawLine(
            QPointF(face.x() - half, top + r * 0.2), QPointF(face.x() + half, top + r * 0.2));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0xf07a8a));
        p.drawEllipse(QPointF(face.x(), bottom - r * 0.06), r * 0.22, r * 0.14);
    }
    p.restore();
}

void drawFace(QPainter& p, QPointF face, qreal r, const QColor& skin, Expression expression)
{
    p.setPen(inkPen(r * 0.1));
    p.setBrush(skin);
    for (const qreal side : { -1.0, 1.0 })
        p.drawEllipse(face + QPointF(side * r * 0.95, r * 0.08), r * 0.22, r * 0.28);
    p.drawEllipse(face, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 100, 110, 70));
    for (const qreal side : { -1.0, 1.0 })
        p.drawEllipse(face + QPointF(side * r * 0.58, r * 0.28), r * 0.2, r * 0.13);
    QPainterPath nose(face + QPointF(-r * 0.06, r * 0.02));
    nose.quadTo(face + QPointF(r * 0.16, r * 0.12), face + QPointF(-r * 0.04, r * 0.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(r * 0.08, rgb(0x2a1e1e, 150)));
    p.drawPath(nose);
    drawEyes(p, face, r, expression);
    drawMouth(p, face, r, expression);
}

// The rounded top of a head, from one side of the face to the other, rising `rise` radii.
QPainterPath crownPath(QPointF face, qreal r, qreal brim, qreal rise)
{
    QPainterPath crown(face + QPointF(-r * 1.03, -r * brim));
    crown.cubicTo(face + QPointF(-r * 1.05, -r * rise), face + QPointF(r * 1.05, -r * rise),
        face + QPointF(r * 1.03, -r * brim));
    crown.closeSubpath();
    return crown;
}

void drawHair(QPainter& p, QPointF face, qreal r, const QColor& hair)
{
    QPainterPath top(face + QPointF(-r * 1.02, -r * 0.05));
    top.cubicTo(face + QPointF(-r * 1.1, -r * 1.4), face + QPointF(r * 1.1, -r * 1.4),
        face + QPointF(r * 1.02, -r * 0.05));
    top.quadTo(face + QPointF(r * 0.6, -r * 0.75), face + QPointF(r * 0.05, -r * 0.55));
    top.quadTo(face + QPointF(-r * 0.55, -r * 0.8), face + QPointF(-r * 1.02, -r * 0.05));
    drawShape(p, top, hair, inkPen(r * 0.1));
}

void drawHeadwear(QPainter& p, QPointF face, qreal r, Headwear headwear, const TeamColours& team,
    const QColor& hair)
{
    if (headwear == Headwear::Hair) {
        drawHair(p, face, r, hair);
        return;
    }
    const QPen outline = inkPen(r * 0.1);
    if (headwear == Headwear::Beanie) {
        drawShape(p, crownPath(face, r, 0.3, 1.75), team.shirt, outline);
        p.setBrush(team.trim);
        p.drawEllipse(face + QPointF(0, -r * 1.3), r * 0.28, r * 0.28);
        drawShape(p,
            roundedRectPath(
                QRectF(face.x() - r * 1.1, face.y() - r * 0.58, r * 2.2, r * 0.4), r * 0.15),
            team.trim, outline);
        return;
    }
    drawShape(p, crownPath(face, r, 0.5, 1.7), team.shirt, outline);
    QPainterPath peak(face + QPointF(-r * 0.95, -r * 0.52));
    peak.quadTo(face + QPointF(0, -r * 0.28), face + QPointF(r * 0.95, -r * 0.52));
    peak.quadTo(face + QPointF(0, -r * 0.72), face + QPointF(-r * 0.95, -r * 0.52));
    drawShape(p, peak, team.trim, outline);
    p.setBrush(team.trim);
    p.drawEllipse(face + QPointF(0, -r * 1.25), r * 0.13, r * 0.1);
}

enum class Jersey { Hoops, Stripes, Plain };

// A jersey in figure units: 19 wide at the shoulders, hanging 31 below the neck at (0, 0).
void drawTorso(QPainter& p, const TeamColours& team, Jersey jersey)
{
    QPainterPath body(QPointF(-9, 32));
    body.lineTo(-9.5, 7);
    body.quadTo(-9.5, 1.5, -4, 1);
    body.lineTo(4, 1);
    body.quadTo(9.5, 1.5, 9.5, 7);
    body.lineTo(9, 32);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(team.shirt);
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    p.setBrush(team.trim);
    if (jersey == Jersey::Hoops)
        for (qreal y = 8; y < 32; y += 8)
            p.drawRect(QRectF(-10, y, 20, 3.5));
    else if (jersey == Jersey::Stripes)
        for (const qreal x : { -6.5, -1.25, 4.0 })
            p.drawRect(QRectF(x, 0, 2.5, 32));
    p.restore();
    QPainterPath collar(QPointF(-4, 1));
    collar.lineTo(0, 5.5);
    collar.lineTo(4, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.6, team.trim));
    p.drawPath(collar);
    p.setPen(inkPen(0.9));
    p.drawPath(body);
}

enum class Grip { Fist, OpenHand, Pointing };

void drawHand(QPainter& p, QPointF hand, qreal size, const QColor& skin, Grip grip, qreal ink)
{
    if (grip == Grip::OpenHand) {
        for (const qreal degrees : { 55.0, 78.0, 100.0, 122.0, 160.0 }) {
            const qreal reach = degrees > 150 ? size * 1.3 : size * 1.75;
            drawOutlinedStroke(p, polylinePath({ hand, pointOnCircle(hand, reach, degrees) }), skin,
                size * 0.5, ink);
        }
    } else if (grip == Grip::Pointing) {
        drawOutlinedStroke(p, polylinePath({ hand, hand + QPointF(-size * 2.6, -size * 0.3) }),
            skin, size * 0.62, ink);
        p.setPen(inkPen(ink * 2));
        p.setBrush(skin);
        p.drawEllipse(hand + QPointF(size * 0.3, size * 0.15), size * 1.1, size * 0.85);
        return;
    }
    p.setPen(inkPen(ink * 2));
    p.setBrush(skin);
    p.drawEllipse(hand, size, size);
}

// Four fingertips curled over the top edge of a board.
void drawFingersOverEdge(QPainter& p, QPointF edge, qreal width, const QColor& skin)
{
    for (int i = 0; i < 4; ++i) {
        const QRectF finger(edge.x() + (i - 2) * width, edge.y() - width, width, width * 2.3);
        drawShape(p, roundedRectPath(finger, width / 2), skin, inkPen(0.9));
    }
}

struct ArmPose {
    QPointF elbow;
    QPointF hand;
};

// Right-arm poses in figure units; the left arm mirrors them.
constexpr std::array kRaisedArms { ArmPose { { 12, -4 }, { 13, -15 } },
    ArmPose { { 14, -1 }, { 19, -10 } }, ArmPose { { 11, -6 }, { 9, -17 } } };
constexpr ArmPose kWavingArm { { 17, -2 }, { 20, -16 } };
constexpr ArmPose kHoldingArm { { 15, 6 }, { 21, 6.5 } };

QPointF mirroredIf(bool mirror, QPointF point)
{
    return mirror ? QPointF(-point.x(), point.y()) : point;
}

void drawArm(QPainter& p, bool left, const ArmPose& pose, const TeamColours& team,
    const QColor& skin, Grip grip)
{
    const QPointF shoulder = mirroredIf(left, { 6, 4 });
    const QPointF elbow = mirroredIf(left, pose.elbow);
    const QPointF hand = mirroredIf(left, pose.hand);
    drawOutlinedStroke(p, polylinePath({ shoulder, elbow, hand }), skin, 3.6, 0.9);
    p.setPen(QPen(team.shirt, 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, (shoulder + elbow) / 2);
    drawHand(p, hand, 2.4, skin, grip, 0.45);
}

void drawFlag(QPainter& p, QPointF hand, qreal side, const TeamColours& team)
{
    const QPointF top = hand + QPointF(3 * side, -32);
    p.setPen(QPen(rgb(0x6b4a2b), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand + QPointF(0, 3), top + QPointF(0, -1));
    const qreal width = 21 * side;
    const qreal height = 13;
    QPainterPath cloth(top);
    cloth.cubicTo(
        top + QPointF(width * 0.35, -4), top + QPointF(width * 0.65, 4), top + QPointF(width, 0));
    cloth.lineTo(top + QPointF(width, height));
    cloth.cubicTo(top + QPointF(width * 0.65, height + 4), top + QPointF(width * 0.35, height - 4),
        top + QPointF(0, height));
    cloth.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(team.shirt);
    p.drawPath(cloth);
    p.save();
    p.setClipPath(cloth);
    p.setBrush(team.trim);
    p.drawRect(QRectF(top.x() - 25, top.y() + height * 0.36, 50, height * 0.3));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(0.8));
    p.drawPath(cloth);
}

enum class Pose { Cheering, WavingFlag, Waving, HoldingBoard };

struct Supporter {
    QPointF neck;
    qreal scale;
    int look; // picks colours, jersey and hat
    Pose pose;
    Expression expression;
};

TeamColours teamOf(const Supporter& s)
{
    return pick(kTeams, s.look);
}
QColor skinOf(const Supporter& s)
{
    return pick(kSkins, s.look * 3 + 1);
}

ArmPose armPose(const Supporter& s, bool left)
{
    switch (s.pose) {
    case Pose::Waving:
        return kWavingArm;
    case Pose::HoldingBoard:
        return kHoldingArm;
    case Pose::WavingFlag:
        if (left == bool(s.look % 2))
            return kRaisedArms[0];
        [[fallthrough]];
    case Pose::Cheering:
        break;
    }
    return pick(kRaisedArms, left ? s.look : s.look / 2 + 1);
}

void drawWaveMarks(QPainter& p, QPointF hand, qreal side)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(0.7, rgb(0x2a1e1e, 170)));
    for (const qreal reach : { 7.0, 9.5 }) {
        QPainterPath mark(hand + QPointF(side * reach, -4));
        mark.quadTo(hand + QPointF(side * (reach + 2), 0), hand + QPointF(side * reach, 4));
        p.drawPath(mark);
    }
}

void drawSupporter(QPainter& p, const Supporter& s)
{
    const TeamColours team = teamOf(s);
    const QColor skin = skinOf(s);
    const Grip grip = s.pose == Pose::Waving ? Grip::OpenHand : Grip::Fist;
    p.save();
    p.translate(s.neck);
    p.scale(s.scale, s.scale);
    const bool flagInLeftHand = s.look % 2;
    if (s.pose == Pose::WavingFlag)
        drawFlag(p, mirroredIf(flagInLeftHand, kRaisedArms[0].hand), flagInLeftHand ? -1 : 1, team);
    for (const bool left : { true, false }) {
        drawArm(p, left, armPose(s, left), team, skin, grip);
        if (s.pose == Pose::Waving)
            drawWaveMarks(p, mirroredIf(left, kWavingArm.hand), left ? -1 : 1);
    }
    drawTorso(p, team, Jersey(s.look % 3));
    drawFace(p, QPointF(0, -7.5), 7, skin, s.expression);
    drawHeadwear(
        p, QPointF(0, -7.5), 7, Headwear(s.look % 4 % 3), team, pick(kHair, s.look * 7 + 2));
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Notice backgrounds

void drawTiledGround(QPainter& p, const QRectF& area, qreal tile)
{
    p.fillRect(area, rgb(0x8c8c8c));
    p.setPen(Qt::NoPen);
    int index = 0;
    for (qreal y = area.top(); y < area.bottom(); y += tile) {
        for (qreal x = area.left(); x < area.right(); x += tile, ++index) {
            const QRectF face(x + 1, y + 1, tile - 1, tile - 1);
            const int shade = 0xa4 + (index * 37 % 5) * 4;
            p.setBrush(QColor(shade, shade, shade + 2));
            p.drawRect(face);
            p.setBrush(QColor(255, 255, 255, 45));
            p.drawRect(QRectF(face.topLeft(), QSizeF(face.width(), 1)));
        }
    }
}

void drawBrownPanel(QPainter& p, const QRectF& panel)
{
    p.fillRect(panel, rgb(0x7b4a26));
    p.fillRect(QRectF(panel.left(), panel.top(), panel.width(), 2), rgb(0x4a2a12));
    p.fillRect(QRectF(panel.left(), panel.top() + 2, panel.width(), 1), rgb(0x9c6638));
}

void drawSky(QPainter& p, const QRectF& area)
{
    p.fillRect(area, verticalShade(area.top(), area.bottom(), rgb(0x6cb8ee), rgb(0xe2f3fc)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    for (const QPointF cloud : { QPointF(30, 20), QPointF(160, 40) })
        for (const QPointF puff : { QPointF(-8, 2), QPointF(0, -3), QPointF(8, 1) })
            p.drawEllipse(cloud + puff, 8, 6);
}

void drawConfetti(QPainter& p, const QRectF& area, int seed)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const qreal x = area.left() + (i * 53 + seed * 17) % int(area.width());
        const qreal y = area.top() + (i * 29 + seed * 11) % int(area.height());
        p.save();
        p.translate(x, y);
        p.rotate((i * 47 + seed * 13) % 180);
        p.setBrush(pick(kLetterColours, i + seed));
        p.drawRect(QRectF(-2, -1, 4, 2));
        p.restore();
    }
}

void drawBoard(QPainter& p, const QRectF& board)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(board.translated(2, 2), 4, 4);
    drawShape(p, roundedRectPath(board, 4), rgb(0xfbf6e4), inkPen(2, rgb(0x8a6a3a)));
}

struct Fan {
    int look;
    Pose pose;
    Expression expression;
    int confettiSeed;
};

QImage fanPicture(const Fan& fan)
{
    return paintedImage({ 188, 134 }, Qt::white, [&](QPainter& p) {
        drawSky(p, QRectF(0, 0, 188, 134));
        drawConfetti(p, QRectF(4, 4, 180, 62), fan.confettiSeed);
        const QRectF board(14, 70, 160, 60);
        const Supporter person { { 94, 55 }, 2.35, fan.look, fan.pose, fan.expression };
        p.save();
        p.setClipRect(QRectF(0, 0, 188, board.top() + 4));
        drawSupporter(p, person);
        p.restore();
        drawBoard(p, board);
        if (fan.pose != Pose::HoldingBoard)
            return;
        for (const bool left : { true, false }) {
            const qreal x = person.neck.x() + mirroredIf(left, kHoldingArm.hand).x() * person.scale;
            drawFingersOverEdge(p, QPointF(x, board.top()), 2.6, skinOf(person));
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Umpire

constexpr QColor kUmpireLime = rgb(0xc6ea3a);
constexpr QColor kUmpireWhite = rgb(0xfafafa);

void drawUmpireLegs(QPainter& p, const QColor& skin)
{
    for (const qreal side : { -1.0, 1.0 }) {
        const qreal x = side * 4;
        drawOutlinedStroke(p, polylinePath({ { x, 38 }, { x, 56 } }), skin, 4.2, 0.7);
        drawOutlinedStroke(
            p, polylinePath({ { x, 55 }, { x, 63 } }), kUmpireWhite, 5, 0.7, Qt::FlatCap);
        p.setPen(Qt::NoPen);
        p.setBrush(kUmpireLime);
        p.drawRect(QRectF(x - 2.5, 55, 5, 1.6));
        const QRectF boot(x - 3.2 + side * 1.6, 62.5, 6.4, 3.6);
        drawShape(p, roundedRectPath(boot, 1.6), rgb(0x1a1a1a), inkPen(0.6));
    }
}

void drawUmpireShorts(QPainter& p)
{
    const QPainterPath shorts = polygonPath(
        { { -8.6, 27 }, { 8.6, 27 }, { 9.4, 40 }, { 1, 40 }, { 0, 34 }, { -1, 40 }, { -9.4, 40 } });
    drawShape(p, shorts, verticalShade(27, 40, kUmpireWhite, rgb(0xdadada)), inkPen(0.8));
}

void drawWhistle(QPainter& p, QPointF mouth)
{
    p.setPen(QPen(rgb(0x222222), 0.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord(mouth + QPointF(5, 1));
    cord.cubicTo(mouth + QPointF(7, 6), mouth + QPointF(4, 9), mouth + QPointF(1, 12));
    p.drawPath(cord);
    const QPainterPath body = roundedRectPath(QRectF(mouth.x() - 0.5, mouth.y() - 1, 5.5, 2), 0.8);
    const QLinearGradient metal
        = verticalShade(mouth.y() - 2, mouth.y() + 2, rgb(0xffffff), rgb(0x8a8f98));
    drawShape(p, body, metal, inkPen(0.45));
    p.drawEllipse(mouth + QPointF(4.6, 0.6), 1.7, 1.7);
    p.setPen(inkPen(0.6, rgb(0x2a1e1e, 190)));
    for (const qreal degrees : { 25.0, 0.0, -25.0 })
        p.drawLine(pointOnCircle(mouth + QPointF(5, 0), 4, degrees),
            pointOnCircle(mouth + QPointF(5, 0), 6.5, degrees));
}

void drawUmpire(QPainter& p)
{
    const QColor skin = kSkins[1];
    const TeamColours kit { kUmpireLime, kUmpireWhite };
    drawOutlinedStroke(p, polylinePath({ { 6, 4 }, { 9, 14 }, { 10, 25 } }), skin, 3.6, 0.9);
    drawHand(p, { 10, 25.5 }, 2.3, skin, Grip::Fist, 0.45);
    drawOutlinedStroke(p, polylinePath({ { -6, 4.5 }, { -29, 4.5 } }), skin, 3.6, 0.9);
    drawUmpireLegs(p, skin);
    drawUmpireShorts(p);
    drawTorso(p, kit, Jersey::Plain);
    for (const QPointF cuff : { QPointF(-11.5, 4.5), QPointF(7.8, 9.5) })
        drawOutlinedStroke(
            p, polylinePath({ { cuff.x() < 0 ? -6.0 : 6.0, 4.5 }, cuff }), kUmpireLime, 4.6, 0.8);
    drawHand(p, { -29.5, 4.5 }, 2.3, skin, Grip::Pointing, 0.45);
    const QPointF face(0, -7.5);
    drawFace(p, face, 7, skin, Expression::Whistle);
    drawHeadwear(p, face, 7, Headwear::Cap, kit, skin);
    drawWhistle(p, face + QPointF(0, 3.2));
}

// ---------------------------------------------------------------------------------------------
// Lettering and buttons

void drawColourfulWord(QPainter& p, const QRectF& area, const QString& word, qreal outline)
{
    const QFont font = pixelFont(QStringLiteral("Comic Neue"), 64, true);
    const QFontMetricsF metrics(font);
    std::vector<QPainterPath> letters;
    QRectF bounds;
    for (qsizetype i = 0; i < word.size(); ++i) {
        QPainterPath letter;
        letter.addText(metrics.horizontalAdvance(word.left(i)), 0, font, word.mid(i, 1));
        bounds = bounds.united(letter.boundingRect());
        letters.push_back(letter);
    }
    const qreal room = outline + 1.5;
    const qreal scale = std::min(
        (area.width() - 2 * room) / bounds.width(), (area.height() - 2 * room) / bounds.height());
    QTransform fit;
    fit.translate(area.center().x(), area.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    for (QPainterPath& letter : letters)
        letter = fit.map(letter);
    for (const QPainterPath& letter : letters)
        drawShapeWithRim(
            p, letter.translated(1, 1.2), QColor(0, 0, 0, 90), QColor(0, 0, 0, 90), outline);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QRectF box = letters[i].boundingRect();
        const QColor colour = pick(kLetterColours, int(i));
        drawShapeWithRim(p, letters[i],
            verticalShade(box.top(), box.bottom(), colour.lighter(130), colour), kLetterInk,
            outline);
    }
}

// One ring of a raised bevel: light along the top and left, dark along the bottom and right.
void drawBevelRing(QPainter& p, const QRect& r, const QColor& light, const QColor& dark)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), light);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

QImage bevelledButton(const QString& words, QSize size, int largestFont)
{
    return paintedImage(size, rgb(0xc8c8c8), [&](QPainter& p) {
        const QRect whole(QPoint(0, 0), size);
        p.fillRect(whole, verticalShade(0, size.height(), rgb(0xdedede), rgb(0xbdbdbd)));
        drawBevelRing(p, whole, rgb(0xffffff), rgb(0x3c3c3c));
        drawBevelRing(p, whole.adjusted(1, 1, -1, -1), rgb(0xeeeeee), rgb(0x8c8c8c));
        p.setFont(
            fittedFont(QStringLiteral("Liberation Sans"), words, size.width() - 8, largestFont, 8));
        p.setPen(rgb(0x1a1a1a));
        p.drawText(QRectF(whole).adjusted(2, 1, -2, -1), Qt::AlignCenter, words);
    });
}

// ---------------------------------------------------------------------------------------------
// Toolbar icons (24 x 24)

void drawArrowIcon(QPainter& p, bool pointingLeft)
{
    QPainterPath arrow = polygonPath({ { 2.5, 12 }, { 11.5, 3.5 }, { 11.5, 8.5 }, { 21.5, 8.5 },
        { 21.5, 15.5 }, { 11.5, 15.5 }, { 11.5, 20.5 } });
    if (!pointingLeft)
        arrow = QTransform(-1, 0, 0, 1, 24, 0).map(arrow);
    drawShape(
        p, arrow, verticalShade(3, 21, rgb(0x9be87a), rgb(0x2a8a2a)), inkPen(1, rgb(0x1a4f1a)));
}

void drawStopIcon(QPainter& p)
{
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i)
        octagon << pointOnCircle({ 12, 12 }, 10.8, 22.5 + 45 * i);
    QRadialGradient red(QPointF(9, 8), 14);
    red.setColorAt(0, rgb(0xff7a6a));
    red.setColorAt(1, rgb(0xb0140e));
    QPainterPath shape;
    shape.addPolygon(octagon);
    shape.closeSubpath();
    drawShape(p, shape, red, inkPen(1, rgb(0x6a0a06)));
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(16, 16));
    p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

void drawRefreshIcon(QPainter& p)
{
    const QPointF centre(12, 12.5);
    const qreal radius = 7;
    const qreal start = -50;
    const qreal sweep = -265; // clockwise, ending at the upper right
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, sweep);
    QPainterPathStroker stroker;
    stroker.setWidth(3.6);
    stroker.setCapStyle(Qt::FlatCap);
    const qreal end = start + sweep;
    const QPointF tip = pointOnCircle(centre, radius, end);
    const qreal radians = end * std::numbers::pi / 180;
    const QPointF along(std::sin(radians), std::cos(radians));
    const QPointF out(std::cos(radians), -std::sin(radians));
    const QPainterPath head = polygonPath(
        { tip + along * 5.2, tip + out * 5.2 - along * 0.3, tip - out * 5.2 - along * 0.3 });
    const QPainterPath shape = stroker.createStroke(arc).united(head);
    drawShape(
        p, shape, verticalShade(4, 21, rgb(0x7fd0ff), rgb(0x1a62c4)), inkPen(1, rgb(0x0f3870)));
}

void drawHomeIcon(QPainter& p)
{
    const QPen outline = inkPen(1, rgb(0x4a2a14));
    drawShape(p, roundedRectPath(QRectF(15.5, 3.5, 3, 7), 0.5), rgb(0xa04a30), outline);
    drawShape(p, roundedRectPath(QRectF(5.5, 11, 13, 10.5), 0.5),
        verticalShade(11, 21, rgb(0xfff6dc), rgb(0xe6cf9c)), outline);
    drawShape(p, polygonPath({ { 1.5, 12.5 }, { 12, 2.5 }, { 22.5, 12.5 } }),
        verticalShade(2, 13, rgb(0xff6a4a), rgb(0xb0281a)), outline);
    drawShape(p, roundedRectPath(QRectF(10, 14.5, 4, 7), 0.5), rgb(0x8b5a2b), outline);
    p.fillRect(QRectF(15.5, 14.5, 2, 2), rgb(0x6fb8f0));
    p.fillRect(QRectF(6.5, 14.5, 2, 2), rgb(0x6fb8f0));
}

void drawSearchIcon(QPainter& p)
{
    p.setPen(QPen(rgb(0x2a1a10), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
    p.setPen(QPen(rgb(0x8a5a30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 15.5), QPointF(20.2, 20.2));
    QRadialGradient glass(QPointF(8, 8), 8);
    glass.setColorAt(0, rgb(0xffffff));
    glass.setColorAt(1, rgb(0x9ccfff));
    p.setPen(QPen(rgb(0x34405a), 2.2));
    p.setBrush(glass);
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 6, 8, 8), 100 * 16, 70 * 16);
}

// ---------------------------------------------------------------------------------------------
// Mouse pointers (32 x 32, hot spot at the top-left pixel)

// Shapes are laid out with their tip one pixel in, so that the one-pixel rim reaches pixel (0, 0).
QPainterPath blockArrowPath()
{
    return polygonPath({ { 1, 1 }, { 1, 20 }, { 5.5, 15.5 }, { 9, 23.5 }, { 12, 22.2 },
        { 8.6, 14.4 }, { 14.8, 14.4 } });
}

QPainterPath arrowheadPath(QPointF tip)
{
    return polygonPath(
        { tip, tip + QPointF(0, 14), tip + QPointF(4, 10), tip + QPointF(10.5, 10) });
}

QPainterPath slimArrowPath()
{
    QPainterPath arrow = polygonPath(
        { { 0, 0 }, { 9, -4.5 }, { 9, -1.2 }, { 20, -1.2 }, { 20, 1.2 }, { 9, 1.2 }, { 9, 4.5 } });
    QTransform place;
    place.translate(1, 1);
    place.rotate(45);
    return place.map(arrow);
}

void drawPointerShapes(QPainter& p, const std::vector<QPainterPath>& backToFront, bool white)
{
    const QColor fill = white ? Qt::white : Qt::black;
    const QColor rim = white ? Qt::black : Qt::white;
    for (const QPainterPath& shape : backToFront)
        drawShapeWithRim(p, shape, fill, rim, 1);
}

std::vector<QPainterPath> pointerShapes(int kind)
{
    switch (kind) {
    case 1:
        return { blockArrowPath() };
    case 2:
        return { arrowheadPath({ 11, 11 }), arrowheadPath({ 6, 6 }), arrowheadPath({ 1, 1 }) };
    case 3:
        return { slimArrowPath() };
    default:
        return {};
    }
}

QPainterPath handPath()
{
    QPainterPath hand = roundedRectPath(QRectF(10, 2, 5, 16), 2.5);
    hand = hand.united(roundedRectPath(QRectF(14.5, 10, 4.5, 8), 2.2));
    hand = hand.united(roundedRectPath(QRectF(18.5, 11, 4.5, 8), 2.2));
    hand = hand.united(roundedRectPath(QRectF(22.5, 12.5, 4, 7.5), 2));
    hand = hand.united(roundedRectPath(QRectF(7.5, 15, 19, 12), 4));
    QTransform thumb;
    thumb.translate(10, 19);
    thumb.rotate(40);
    hand = hand.united(thumb.map(roundedRectPath(QRectF(-8, -2.5, 9, 5), 2.5)));
    return hand.united(roundedRectPath(QRectF(9.5, 25, 15, 5), 1));
}

} // namespace

// ---------------------------------------------------------------------------------------------

QImage crowdPicture()
{
    struct Row {
        qreal neckY;
        qreal scale;
        qreal firstX;
        qreal spacing;
        int count;
    };
    constexpr std::array rows { Row { 44, 0.72, 10, 24, 8 }, Row { 58, 0.86, 22, 27, 7 },
        Row { 74, 1.0, 8, 30, 7 } };
    return paintedImage({ 188, 134 }, Qt::white, [&](QPainter& p) {
        drawTiledGround(p, QRectF(0, 0, 188, 90), 15);
        int look = 0;
        for (const Row& row : rows) {
            for (int i = 0; i < row.count; ++i, ++look) {
                const qreal jitter = (look * 37 % 7) - 3;
                const Pose pose
                    = row.scale < 1 && look % 4 == 1 ? Pose::WavingFlag : Pose::Cheering;
                drawSupporter(p,
                    { { row.firstX + i * row.spacing + jitter, row.neckY + (look % 2) * 2 },
                        row.scale, look, pose, Expression::Cheer });
            }
        }
        drawBrownPanel(p, QRectF(0, 88, 188, 46));
    });
}

QImage fanWavingPicture()
{
    return fanPicture({ 5, Pose::Waving, Expression::Cheer, 1 });
}

QImage grinningFanPicture()
{
    return fanPicture({ 10, Pose::HoldingBoard, Expression::Grin, 4 });
}

QImage umpirePicture(bool pointingLeft)
{
    QImage image = paintedImage({ 106, 152 }, rgb(0xeaf3ea), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 40, 0, 40));
        p.drawEllipse(QPointF(64, 143), 22, 3.5);
        p.translate(64, 34);
        p.scale(1.6, 1.6);
        drawUmpire(p);
    });
    return pointingLeft ? image : image.mirrored(true, false);
}

QImage bitIcon()
{
    return paintedImage({ 32, 32 }, Qt::transparent, [](QPainter& p) {
        p.scale(32.0 / 256, 32.0 / 256);
        drawGoalPosts(p, QRectF(40, 8, 176, 240), 24);
        drawFootball(p, QPointF(128, 164), 176, -32);
    });
}

QImage zorbelLettering()
{
    return paintedImage({ 129, 31 }, Qt::transparent, [](QPainter& p) {
        drawColourfulWord(p, QRectF(0, 0, 129, 31), QStringLiteral("Zorbel"), 1.4);
    });
}

QImage helpTitle()
{
    return paintedImage({ 137, 48 }, rgb(0xc0c0c0), [](QPainter& p) {
        drawColourfulWord(p, QRectF(4, 4, 129, 40), QStringLiteral("Zorbel"), 2);
    });
}

QImage continueButton()
{
    return bevelledButton(QStringLiteral("Continue"), { 121, 21 }, 12);
}

QImage pictureButton(const QString& words, int width)
{
    return bevelledButton(words, { width, 24 }, 11);
}

QImage toolbarIcon(const QString& key)
{
    return paintedImage({ 24, 24 }, Qt::transparent, [&](QPainter& p) {
        if (key == u"Back")
            drawArrowIcon(p, true);
        else if (key == u"Forward")
            drawArrowIcon(p, false);
        else if (key == u"Stop")
            drawStopIcon(p);
        else if (key == u"Refresh")
            drawRefreshIcon(p);
        else if (key == u"Home")
            drawHomeIcon(p);
        else if (key == u"Search")
            drawSearchIcon(p);
    });
}

QImage cursorPicture(int number)
{
    return paintedImage({ 32, 32 }, Qt::transparent, [number](QPainter& p) {
        drawPointerShapes(p, pointerShapes((number + 1) / 2), number % 2 == 0);
    });
}

QImage handCursor()
{
    return paintedImage({ 32, 32 }, Qt::transparent, [](QPainter& p) {
        drawShapeWithRim(p, handPath(), Qt::white, Qt::black, 1);
        p.setPen(QPen(Qt::black, 1));
        for (const qreal x : { 14.5, 18.5, 22.5 })
            p.drawLine(QPointF(x, 14), QPointF(x, 18));
        p.drawLine(QPointF(10, 25.5), QPointF(24, 25.5));
    });
}

QImage appIcon(int size)
{
    return paintedImage({ size, size }, Qt::transparent, [size](QPainter& p) {
        p.scale(size / 256.0, size / 256.0);
        const QRectF tile(8, 8, 240, 240);
        const QPainterPath shape = roundedRectPath(tile, 52);
        p.save();
        p.setClipPath(shape);
        p.fillRect(tile, verticalShade(8, 248, rgb(0x58c85a), rgb(0x1d7a33)));
        for (int band = 0; band < 6; band += 2)
            p.fillRect(QRectF(8 + band * 40, 8, 40, 240), QColor(255, 255, 255, 22));
        p.restore();
        drawShape(p, shape, Qt::NoBrush, QPen(rgb(0x0f4a1e), 6));
        drawGoalPosts(p, QRectF(66, 28, 124, 176), 18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 40, 0, 70));
        p.drawEllipse(QPointF(132, 212), 64, 12);
        drawFootball(p, QPointF(128, 154), 152, -32);
    });
}

} // namespace zorbel::assets
