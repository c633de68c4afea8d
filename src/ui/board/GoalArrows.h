#pragma once

#include <QWidget>

namespace zorbel {

class BoardWidget;

// Which goal each side kicks at, for a player new to the board: a small arrow beside each
// player's name pointing at that player's goal (player 1 the left, player 2 the right), drawn over
// the board's picture without moving any control, and the turn arrow's tool tip saying whose turn
// it is and where that player kicks.
class GoalArrows : public QWidget {
    Q_OBJECT

public:
    explicit GoalArrows(BoardWidget& board);

    // The turn arrow's tool tip for the player in possession: 1 or 2, or none for 0.
    void followTurn(int player);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardWidget& m_board;
};

} // namespace zorbel
