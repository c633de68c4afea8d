#pragma once

namespace zorbel {

// What a screen reader finds on the board: the controls a player uses as push buttons, then the
// board's texts (clock, score panels, dice, ball, news), and nothing of the pictures and digits
// that show them. Installed once, by the first board built.
void installBoardAccessibility();

} // namespace zorbel
