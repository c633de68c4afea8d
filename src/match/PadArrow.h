#pragma once

#include "match/Board.h"
#include "match/Control.h"

#include <array>

namespace zorbel {

// A pad arrow: the pad it stands on, 1 or 2, and the way it points.
struct PadArrow {
    Control control;
    int pad;
    Direction direction;
};

// The eight arrows of the two direction pads, pad 1 first, as `padArrows` lists them.
inline constexpr std::array<PadArrow, 8> padArrowTable = { {
    { Control::up1, 1, Direction::up },
    { Control::down1, 1, Direction::down },
    { Control::lefty1, 1, Direction::left },
    { Control::right1, 1, Direction::right },
    { Control::up2, 2, Direction::up },
    { Control::down2, 2, Direction::down },
    { Control::lefty2, 2, Direction::left },
    { Control::right2, 2, Direction::right },
} };

// The pad and direction of one of the eight arrows.
constexpr PadArrow padArrowOf(Control arrow)
{
    for (const PadArrow& entry : padArrowTable) {
        if (entry.control == arrow)
            return entry;
    }
    return padArrowTable.back();
}

// The arrow of the pad (1 or 2) that points that way; with no direction, the pad's right arrow.
constexpr Control padArrowFor(int pad, Direction direction)
{
    for (const PadArrow& entry : padArrowTable) {
        if (entry.pad == pad && entry.direction == direction)
            return entry.control;
    }
    return pad == 1 ? Control::right1 : Control::right2;
}

} // namespace zorbel
