#include "match/BoardLayout.h"

#include <array>

namespace zorbel {

namespace {
constexpr int ballWidth = 285;
constexpr int ballHeight = 270;
constexpr int digitWidth = 255;
constexpr int digitHeight = 540;
constexpr int scoreWidth = 270;
constexpr int scoreHeight = 165;
// The scoreboard's rows, one a quarter.
constexpr std::array<int, 4> scoreRowTops = { 630, 800, 960, 1130 };

// The flags stand beside the posts at either end: the goal flag between the goal posts, the behind
// flag beside the behind post on the side scored.
constexpr int leftFlagsX = 750;
constexpr int rightFlagsX = 8640;
constexpr int goalFlagY = 3900;
constexpr int upperBehindFlagY = 3580;
constexpr int lowerBehindFlagY = 4250;

constexpr ControlDesign button(int x, int y)
{
    return { x, y, 465, 210, "", true };
}
constexpr ControlDesign ballPicture()
{
    return { board::centre.x, board::centre.y, ballWidth, ballHeight, "", false };
}
constexpr ControlDesign digit(int x, int y, std::string_view text = "0")
{
    return { x, y, digitWidth, digitHeight, text, true };
}
constexpr ControlDesign score(int x, int y)
{
    return { x, y, scoreWidth, scoreHeight, "0", true };
}
constexpr ControlDesign frozenScore()
{
    return { 0, 0, scoreWidth, scoreHeight, "0", false };
}

// In the order of the Control enumeration.
constexpr std::array<ControlDesign, controlCount> designs = { {
    button(4910, 560), // roll
    button(4910, 800), // swap
    button(4910, 1040), // kick
    { 4540, 3780, 420, 420, "", true }, // bounce
    { 5740, 530, 135, 300, "", true }, // up1
    { 5740, 960, 135, 285, "", true }, // down1
    { 5420, 820, 330, 135, "", true }, // lefty1
    { 5880, 820, 315, 135, "", true }, // right1
    { 6540, 530, 135, 300, "", true }, // up2
    { 6540, 960, 135, 285, "", true }, // down2
    { 6210, 820, 330, 135, "", true }, // lefty2
    { 6680, 820, 315, 135, "", true }, // right2
    ballPicture(), // ball1
    ballPicture(), // ball2
    ballPicture(), // ball3
    ballPicture(), // ballt
    ballPicture(), // ballb
    ballPicture(), // balltl
    ballPicture(), // balltr
    ballPicture(), // ballbl
    ballPicture(), // ballbr
    { leftFlagsX, goalFlagY, 105, 165, "", false }, // goal
    { leftFlagsX, upperBehindFlagY, 105, 150, "", false }, // behind
    { 4350, 3880, 150, 225, "<", false }, // arrow
    digit(3860, 600), // die1
    digit(4400, 600), // die2
    digit(2640, 600), // min
    digit(2895, 690, ":"), // col
    digit(3000, 600), // sec2
    digit(3240, 600), // sec1
    digit(660, 1860), // w1
    digit(8610, 1860), // w2
    { 480, 190, 1350, 200, "Player1", true }, // p1
    { 7560, 190, 1350, 200, "Player2", true }, // p2
    score(480, scoreRowTops[0]), // g1
    score(750, scoreRowTops[0]), // b1
    score(1020, scoreRowTops[0]), // t1
    score(7560, scoreRowTops[0]), // g2
    score(7830, scoreRowTops[0]), // b2
    score(8100, scoreRowTops[0]), // t2
    score(1965, 630), // m1
    score(1965, 795), // bc1
    score(1965, 960), // fk1
    score(1965, 1130), // statot1
    score(9030, 630), // m2
    score(9030, 795), // bc2
    score(9030, 960), // fk2
    score(9030, 1130), // statot2
    frozenScore(), frozenScore(), frozenScore(), frozenScore(), frozenScore(),
    frozenScore(), // row a
    frozenScore(), frozenScore(), frozenScore(), frozenScore(), frozenScore(),
    frozenScore(), // row b
    frozenScore(), frozenScore(), frozenScore(), frozenScore(), frozenScore(),
    frozenScore(), // row c
} };
} // namespace

const ControlDesign& designOf(Control control)
{
    return designs[static_cast<int>(control)];
}

Square designedPlace(Control control)
{
    const ControlDesign& design = designOf(control);
    return { design.x, design.y };
}

PanelBox scorePanel(int player)
{
    const int goals = designOf(player == 1 ? Control::g1 : Control::g2).x;
    const int stats = designOf(player == 1 ? Control::m1 : Control::m2).x;
    // From a margin before the goals column to past the Stats column by room for three figures and
    // a margin.
    const int left = goals - 360;
    const int right = stats + 390;
    return { left, 90, right - left, 1230 };
}

int scoreRowTop(int quarter)
{
    return scoreRowTops[quarter - 1];
}

Square flagPlace(Square scoringSquare)
{
    const int x = scoringSquare.x == board::rightGoalColumn ? rightFlagsX : leftFlagsX;
    if (scoringSquare.y == board::middleRow)
        return { x, goalFlagY };
    return { x, scoringSquare.y == board::upperBehindRow ? upperBehindFlagY : lowerBehindFlagY };
}

Square arrowPlace(Square ball, int player)
{
    return { ball.x + (player == 1 ? -260 : 385), ball.y + 30 };
}

} // namespace zorbel
