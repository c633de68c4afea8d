/*
 * Draws the possession frame on a see-through widget laid over the whole board. Each paint asks
 * litPanel for the player, worked out afresh from the match's state and the bounce button, so no
 * copy of the turn can fall out of step.
 */
#include "ui/board/PossessionFrame.h"

#include "match/BoardLayout.h"
#include "match/Match.h"
#include "ui/board/BoardWidget.h"

#include <QPainter>

namespace zorbel {

PossessionFrame::PossessionFrame(BoardWidget& board, std::function<const Match&()> shown)
    : QWidget(&board)
    , m_board(board)
    , m_shown(std::move(shown))
{
    setObjectName("possession");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board.rect());
    lower(); // over the background, under the counters the panel holds
}

int PossessionFrame::litPanel() const
{
    // Zero minutes per quarter means no match is on, and a quarter of 5 means it is over; both
    // give 0.
    const MatchState& s = m_shown().state();
    // The bounce button stands on the board while the ball waits for the umpire.
    const bool matchOn = s.minutesPerQuarter > 0 && s.quarter <= 4;
    const bool awaitingBounce = !m_board.control(Control::bounce)->isHidden();
    if (!matchOn || awaitingBounce || (s.player != 1 && s.player != 2))
        return 0;
    return s.player;
}

void PossessionFrame::paintEvent(QPaintEvent*)
{
    const int player = litPanel();
    if (player == 0)
        return;
    const PanelBox panel = scorePanel(player);
    const ShownSize shown = m_board.shownSize();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 225, 60), shown.scaled(2)));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its outline, so moving the outline out by half the pen's width keeps the
    // line off the panel's inside.
    const qreal out = shown.scaled(1);
    painter.drawRoundedRect(QRectF(shown.rect(panel.x, panel.y, panel.width, panel.height))
                                .adjusted(-out, -out, out, out),
        shown.scaled(5), shown.scaled(5));
}

} // namespace zorbel
