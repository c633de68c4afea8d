#pragma once

#include <QWidget>
#include <functional>

namespace zorbel {

class BoardWidget;
class Match;

// Which goal each side kicks at, for a player new to the board: a small arrow beside each
// player's name pointing at that player's goal (player 1 the left, player 2 the right), drawn over
// the board's picture without moving any control, and the turn arrow's tool tip saying whose turn
// it is and where that player kicks.
class GoalArrows : public QWidget {
    Q_OBJECT

public:
    // Tells of the match `shown` gives each time: the one in play, or a replay on the board.
    GoalArrows(BoardWidget& board, std::function<const Match&()> shown);

    // The turn arrow's tool tip brought up to the match shown.
    void followTurn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardWidget& m_board;
    std::function<const Match&()> m_shown;
};

} // namespace zorbel
