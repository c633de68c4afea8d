#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zorbel {

// Where a window that must leave the board in view stands, and where the board stands with it.
struct BesideTheBoard {
    QPoint window; // the top-left of the window's frame
    QPoint board; // the top-left of the main window's frame: where it stood, or where it moves to
};

// Places a window of `size` (its frame) `gap` pixels under the board where the screen's `room`
// allows, else beside it, right or left. Where neither has room the board moves to the screen's
// top or to one side to make it, as little as it must. Only a screen too small for the two side by
// side leaves the window at its foot, over the board, which stays where it was.
BesideTheBoard placeBesideTheBoard(QRect room, QRect board, QSize size, int gap);

} // namespace zorbel
