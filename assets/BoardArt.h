#pragma once

#include "Scenery.h"
#include "match/Board.h"

#include <QImage>
#include <QPainterPath>

namespace zorbel::assets {

inline constexpr QSize backgroundSize { 640, 480 };
inline constexpr QSize backdropSize { 317, 337 };
inline constexpr QSize previewSize { 125, 94 };

// The main window's background: the scene around the ground, the squares exactly where the rules
// put them, the posts, the two score panels with their headings (filled black in the solid form,
// only outlined in the transparent one), the clock and dice boxes and the two direction pads.
QImage boardBackground(const Scene& scene, bool solid);

// The outline of a pad's arrow filling the box, pointing the way given.
QPainterPath padArrowShape(QRectF box, Direction direction);

// The New Game dialog's backdrop: the scene with the dialog's captions painted beside its controls.
QImage newGameBackdrop(const Scene& scene);

} // namespace zorbel::assets
