/*
 * Draws the best kick over the board on request. H makes showHint work the kick out and store it,
 * followBoard drops it once the turn is gone, and paintEvent draws it from the stored kick and the
 * turn as it then stands. All three ask turnOnTheBoard, so one test decides when a hint may exist.
 */
#include "ui/main/KickHint.h"

#include "match/KickPath.h"
#include "match/Match.h"
#include "match/PadArrow.h"
#include "ui/board/BoardWidget.h"

#include <QPainter>
#include <QShortcut>

namespace zorbel {

namespace {
// The ball picture's size, as the kick-path aid marks a square.
constexpr int ballWidth = 285;
constexpr int ballHeight = 270;
const QColor hintColour(120, 200, 255);

} // namespace

KickHint::KickHint(BoardWidget& board, QWidget& window, std::function<const Match&()> shown)
    : QWidget(&board)
    , m_board(board)
    , m_shown(std::move(shown))
{
    setObjectName("kickHint");
    // The overlay covers the whole board, so clicks have to pass through it to the controls
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board.rect());
    connect(new QShortcut(QKeySequence(Qt::Key_H), &window), &QShortcut::activated, this,
        &KickHint::showHint);
}

std::optional<KickTurn> KickHint::turnOnTheBoard() const
{
    const MatchState& s = m_shown().state();
    const bool rolled = m_board.control(Control::kick)->isClickable();
    if (!rolled || !practiceTurn(s))
        return std::nullopt;
    // The steps go in leg order, first then second, which paintEvent relies on when it looks for a
    // swap.
    return KickTurn { s.ball, s.player, { s.firstLegSteps, s.secondLegSteps }, s.reverseKick };
}

void KickHint::showHint()
{
    if (const auto turn = turnOnTheBoard())
        m_hinted = bestKick(PositionValues::solved(), *turn);
    update();
}

void KickHint::followBoard()
{
    if (!turnOnTheBoard())
        m_hinted.reset();
    update();
}

void KickHint::paintEvent(QPaintEvent*)
{
    const auto turn = turnOnTheBoard();
    if (!m_hinted || !turn)
        return;
    const WeighedKick& best = *m_hinted;
    const ShownSize shown = m_board.shownSize();
    const std::vector<Square> path = kickPath({ turn->ball, best.dice.first, best.dice.second,
        best.directions.first, best.directions.second, turn->reverseKick });
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(hintColour, shown.scaled(2), Qt::DashLine));
    for (const Square& square : path)
        painter.drawEllipse(shown.rect(square.x, square.y, ballWidth, ballHeight));
    // The controls to press, framed where they stand: each pad's arrow, and Swap when the best
    // kick takes the dice the other way round.
    std::vector<Control> toPress
        = { padArrowFor(1, best.directions.first), padArrowFor(2, best.directions.second) };
    // Order counts: a throw of 2 and 5 differs from a best kick of 5 and 2, so Swap is framed; a
    // double such as 3 and 3 never differs.
    if (best.dice != turn->thrown)
        toPress.push_back(Control::swap);
    painter.setPen(QPen(hintColour, shown.scaled(2)));
    const qreal out = shown.scaled(2);
    for (const Control control : toPress) {
        // The control's place needs no conversion, as the overlay starts at the board's own
        // corner.
        const QRectF place = m_board.control(control)->geometry();
        painter.drawRoundedRect(place.adjusted(-out, -out, out, out), out, out);
    }
}

} // namespace zorbel
