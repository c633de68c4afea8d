#include "ui/board/KickPathOverlay.h"

#include "match/KickPath.h"
#include "match/Match.h"
#include "ui/board/BoardWidget.h"

#include <QPainter>

namespace zorbel {

namespace {
// The ball picture's size: a mark covers the square as the ball would.
constexpr int ballWidth = 285;
constexpr int ballHeight = 270;
// How far a ring around the ball itself stands out from the ball's picture.
constexpr int ringClearance = 75;
} // namespace

KickPathOverlay::KickPathOverlay(BoardWidget& board, std::function<const Match&()> shown)
    : QWidget(&board)
    , m_board(board)
    , m_shown(std::move(shown))
{
    setObjectName("kickPath");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board.rect());
    // Under the controls, over the background: the ball and the pads stay in front of the marks.
    lower();
}

void KickPathOverlay::setSwitchedOn(bool on)
{
    m_switchedOn = on;
    update();
}

std::vector<Square> KickPathOverlay::marks() const
{
    // The kick is usable from the roll until the kick, and never while the computer plays.
    const bool rolled = m_board.control(Control::kick)->isClickable();
    if (!m_switchedOn || !rolled || !practiceTurn(m_shown().state()))
        return {};
    return kickPath(aimOf(m_shown().state()));
}

QRect KickPathOverlay::landingRing() const
{
    const std::vector<Square> path = marks();
    if (path.empty())
        return {};
    const Square landing = path.back();
    const int clear = landing == m_shown().state().ball ? ringClearance : 0;
    return m_board.shownSize().rect(
        landing.x - clear, landing.y - clear, ballWidth + 2 * clear, ballHeight + 2 * clear);
}

void KickPathOverlay::paintEvent(QPaintEvent*)
{
    const std::vector<Square> path = marks();
    if (path.empty())
        return;
    const ShownSize shown = m_board.shownSize();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    for (const Square& square : path)
        painter.drawEllipse(shown.rect(square.x, square.y, ballWidth, ballHeight));
    // Where the ball will come to rest, before any umpire's decision.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 230, 0, 190), shown.scaled(2)));
    painter.drawEllipse(landingRing());
}

} // namespace zorbel
