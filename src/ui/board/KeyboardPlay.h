#pragma once

#include "match/Control.h"

#include <QObject>
#include <optional>

class QKeyEvent;

namespace zorbel {

class BoardWidget;

// Play without the mouse: each key of the board stands for a click on one control and goes through
// the same gate, so a key does nothing where a click would do nothing. Space rolls, Enter kicks,
// S swaps the dice, B bounces the ball; the arrow keys aim the first pad not yet chosen, and
// Shift with an arrow key aims the second pad directly. No key takes Ctrl, so the menu's
// shortcuts stay its own. Each control's tool tip names its key.
class KeyboardPlay : public QObject {
    Q_OBJECT

public:
    // Listens to the keys that reach `window`, the board's main window.
    KeyboardPlay(BoardWidget& board, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control the key stands for now, if any.
    std::optional<Control> controlFor(const QKeyEvent& key) const;
    bool padChosen(int pad) const;

    BoardWidget& m_board;
};

} // namespace zorbel
