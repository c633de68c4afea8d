#pragma once

#include "core/Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace zorbel {

// A place or size in twips as whole pixels at a size shown, in percent of the designed size: the
// twips scaled, then the nearest whole pixel as at Normal, so that at Normal nothing moves and at
// every size each edge is where the designed one falls.
inline int screenPixels(int twips, int percent)
{
    return pixels(static_cast<int>(std::lround(twips * (percent / 100.0))));
}

// The size the game is shown at, in percent of its designed size (100: Normal, the 640 x 480
// screen the game was made for), chosen under Options > Screen. The main window holds it; every
// window placed in twips is given it as it is built, and the board again whenever it changes.
class ShownSize {
public:
    constexpr explicit ShownSize(int percent)
        : m_percent(percent)
    {
    }
    static constexpr ShownSize normal() { return ShownSize(100); }

    constexpr int percent() const { return m_percent; }
    constexpr bool isNormal() const { return m_percent == 100; }
    constexpr bool operator==(const ShownSize&) const = default;

    // A place or length in twips as whole pixels.
    int pixels(int twips) const { return screenPixels(twips, m_percent); }
    // A length designed in pixels (a pen, a corner).
    constexpr double scaled(double designedPixels) const
    {
        return designedPixels * m_percent / 100.0;
    }
    // Places and sizes in twips as the whole pixels a widget takes.
    QPoint point(int x, int y) const { return { pixels(x), pixels(y) }; }
    QSize size(int width, int height) const { return { pixels(width), pixels(height) }; }
    QRect rect(int x, int y, int width, int height) const
    {
        return { point(x, y), size(width, height) };
    }

private:
    int m_percent;
};

} // namespace zorbel
