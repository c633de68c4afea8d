#pragma once

#include "match/Board.h"
#include "match/Control.h"

#include <string_view>

namespace zorbel {

// How a control of the board is designed: where it stands (twips), its size, its first text and
// whether it shows. Both the window and the recording view start from this.
struct ControlDesign {
    int x;
    int y;
    int width;
    int height;
    std::string_view text;
    bool visible;
};

const ControlDesign& designOf(Control control);
// Where the control stands as designed, before the rules move it.
Square designedPlace(Control control);

// The score panel of player 1 or 2 on the board's picture, in twips: goals, behinds and total by
// quarter, and the Stats column.
struct PanelBox {
    int x;
    int y;
    int width;
    int height;
};
PanelBox scorePanel(int player);

// The top of the scoreboard's row for the quarter, 1 to 4: the live scores stand in it while the
// quarter is played, and the frozen scores keep it after.
int scoreRowTop(int quarter);

// Where the flag goes up beside the posts after a score on the goal or behind square.
Square flagPlace(Square scoringSquare);

// Where the possession arrow stands beside the ball: to its left for player 1, to its right for 2.
Square arrowPlace(Square ball, int player);

} // namespace zorbel
