#pragma once

#include "match/Board.h"

#include <QColor>

namespace zorbel::assets {

// The colours of the ground, the same in every scene, so that one set of ball pictures (each
// carrying the colour of its square) serves them all.
namespace ground {
inline const QColor plain { 104, 170, 82 };
inline const QColor light { 244, 228, 140 };
inline const QColor dark { 122, 38, 52 };
inline const QColor boundary { 246, 246, 240 };
inline const QColor grout { 62, 118, 52 };
} // namespace ground

QColor squareColour(SquareKind kind);

} // namespace zorbel::assets
