#pragma once

#include "match/Board.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace zorbel::assets {

// The ball on a square of the given ground colour (19 by 18).
QImage ballPicture(QColor groundColour);

// A flag beside the posts: a yellow letter on orange.
QImage flagPicture(const QString& letter, QSize size);

// A grey button of the board with its words; a line break in the words makes two or more lines.
QImage boardButton(const QString& words, QSize size, QColor textColour);

// A pad's pale arrow, drawn over the pad's own bright one.
QImage padArrowPicture(Direction direction, QSize size);

// The stopwatch face behind a player's turn stopwatch (56 by 71), with room for its digits.
QImage stopwatchFace();

} // namespace zorbel::assets
