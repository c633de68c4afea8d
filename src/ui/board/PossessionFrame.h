#pragma once

#include <QWidget>
#include <functional>

namespace zorbel {

class BoardWidget;
class Match;

// Whose turn it is, at a glance: a thin bright frame around the score panel of the player in
// possession, over the board's picture. Nothing shows while nobody has the ball: between matches,
// before a centre bounce, or once the match is over.
class PossessionFrame : public QWidget {
    Q_OBJECT

public:
    // Draws from the match `shown` gives each time: the one in play, or a replay on the board.
    PossessionFrame(BoardWidget& board, std::function<const Match&()> shown);

    // 1 or 2 for the player whose panel is lit, 0 for none.
    int litPanel() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardWidget& m_board;
    std::function<const Match&()> m_shown;
};

} // namespace zorbel
