#pragma once

#include "core/Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace zorbel {

// The size the game is shown at, in percent of its designed size (100: Normal, the 640 x 480
// screen the game was made for), chosen under Options > Screen. Every window placed in twips
// takes it as it is built; the board takes it again whenever it changes.
int shownSize();
void setShownSize(int percent);

// A place or size in twips as whole pixels at the size shown: the twips scaled, then the nearest
// whole pixel as at Normal, so that at Normal nothing moves and at every size each edge is where
// the designed one falls.
inline int screenPixels(int twips, int percent)
{
    return pixels(static_cast<int>(std::lround(twips * (percent / 100.0))));
}
inline int screenPixels(int twips)
{
    return screenPixels(twips, shownSize());
}
// A length designed in pixels (a pen, a corner) at the size shown.
inline double shownPixels(double designed)
{
    return designed * shownSize() / 100.0;
}

// Places and sizes in twips as the whole pixels a widget takes.
inline QPoint pxPoint(int x, int y)
{
    return { screenPixels(x), screenPixels(y) };
}
inline QSize pxSize(int width, int height)
{
    return { screenPixels(width), screenPixels(height) };
}
inline QRect pxRect(int x, int y, int width, int height)
{
    return { pxPoint(x, y), pxSize(width, height) };
}

} // namespace zorbel
