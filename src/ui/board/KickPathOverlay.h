#pragma once

#include "match/Board.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace zorbel {

class BoardWidget;
class Match;

// The kick-path aid for practice: faint marks on the board over every square the ball will cross
// for the dice and the pads as they stand, the last one ringed where it will come to rest. It lies
// under the board's controls and lets every click through.
class KickPathOverlay : public QWidget {
    Q_OBJECT

public:
    // Draws from the match `shown` gives each time: the one in play, or a replay on the board.
    KickPathOverlay(BoardWidget& board, std::function<const Match&()> shown);

    // Options > Show Kick Path.
    void setSwitchedOn(bool on);
    bool switchedOn() const { return m_switchedOn; }

    // The squares marked now: none unless the aid is switched on and a human of a match without
    // the turn timer has rolled and not yet kicked.
    std::vector<Square> marks() const;
    // The ring where the ball will come to rest, in pixels; empty without marks. A kick that comes
    // back to the ball's own square rings the ball from outside, since the ball hides its square.
    QRect landingRing() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardWidget& m_board;
    std::function<const Match&()> m_shown;
    bool m_switchedOn = false;
};

} // namespace zorbel
