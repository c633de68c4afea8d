#pragma once

#include "computer/StrongKick.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace zorbel {

class BoardWidget;
class Match;

// A hint for practice: H, after a human's roll in a match without the turn timer, shows the best
// kick the dice allow (the strong computer's) on the board, its path marked and its two pad
// arrows framed. It never plays for the player, and it goes once the turn does.
class KickHint : public QWidget {
    Q_OBJECT

public:
    // Hints in the match `shown` gives each time: the one in play, or a replay on the board, where
    // a hint is never asked for.
    KickHint(BoardWidget& board, QWidget& window, std::function<const Match&()> shown);

    // The board has changed: a hint goes once its turn has.
    void followBoard();
    // The kick hinted at for the turn on the board; nothing before H, or once the turn is over.
    const std::optional<WeighedKick>& hinted() const { return m_hinted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showHint();
    // The turn a hint can be for: a human's rolled turn of a practice match, not yet kicked.
    std::optional<KickTurn> turnOnTheBoard() const;

    BoardWidget& m_board;
    std::function<const Match&()> m_shown;
    std::optional<WeighedKick> m_hinted;
};

} // namespace zorbel
