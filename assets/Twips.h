#pragma once

#include <QPointF>
#include <QRectF>

namespace zorbel::assets {

// The board's positions are twips; its pictures are pixels, fifteen twips to one.
inline constexpr double twipsPerPixel = 15.0;

inline constexpr double pixels(int twips)
{
    return twips / twipsPerPixel;
}
inline QPointF pixelPoint(int x, int y)
{
    return { pixels(x), pixels(y) };
}
inline QRectF pixelRect(int x, int y, int width, int height)
{
    return { pixels(x), pixels(y), pixels(width), pixels(height) };
}

} // namespace zorbel::assets
