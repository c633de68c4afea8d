#include "match/BoardSpeech.h"

#include "match/PadArrow.h"

#include <algorithm>
#include <cstdlib>

namespace zorbel::boardSpeech {

namespace {
using enum Control;

// Each player's labels, player 1's first.
struct PanelLabels {
    Control goals, behinds, points, marks, bounces, freeKicks, stopwatch;
};
constexpr std::array<PanelLabels, 2> panels = { {
    { g1, b1, t1, m1, bc1, fk1, w1 },
    { g2, b2, t2, m2, bc2, fk2, w2 },
} };

const PanelLabels& panelOf(int player)
{
    return panels[player == 2 ? 1 : 0];
}

int counter(const SpokenBoard& board, Control label)
{
    return board.state.counters[static_cast<int>(label)];
}

// How much the label's counter grew between the readings; nothing when it stayed or fell.
int growth(const SpokenBoard& before, const SpokenBoard& after, Control label)
{
    return std::max(0, counter(after, label) - counter(before, label));
}

std::string nameOf(const SpokenBoard& board, int player)
{
    const std::string& name = board.names[player == 2 ? 1 : 0];
    return name.empty() ? "Player " + std::to_string(player) : name;
}

// "1 goal", "2 goals", "0 goals".
std::string counted(int count, const std::string& word)
{
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string columnOf(int x)
{
    if (x == board::halfwayColumn)
        return "on the halfway line";
    const bool left = x < board::halfwayColumn;
    const int squares
        = (left ? x - board::leftGoalColumn : board::rightGoalColumn - x) / board::stepTwips;
    return counted(squares, "square") + " from the " + (left ? "left" : "right") + " goal";
}

std::string rowOf(int y)
{
    if (y == board::middleRow)
        return "centre row";
    const int rows = std::abs(y - board::middleRow) / board::stepTwips;
    return counted(rows, "row") + (y < board::middleRow ? " above" : " below") + " the centre row";
}

std::string placeOf(Square square)
{
    return columnOf(square.x) + ", " + rowOf(square.y);
}

// A kick on its way: the pads chosen and used, with steps still to go.
bool flying(const MatchState& s)
{
    return (s.firstLegSteps > 0 || s.secondLegSteps > 0) && s.firstDirection != Direction::none
        && s.secondDirection != Direction::none && s.firstPadClicks == 0 && s.secondPadClicks == 0;
}

std::string scoreline(const SpokenBoard& board)
{
    return nameOf(board, 1) + " " + std::to_string(counter(board, t1)) + ", " + nameOf(board, 2)
        + " " + std::to_string(counter(board, t2));
}

// A new match, or the first: the scores and the clock begin again, or the players change.
bool startedAnew(const SpokenBoard& before, const SpokenBoard& after)
{
    const MatchState& was = before.state;
    const MatchState& is = after.state;
    return is.quarter < was.quarter
        || (is.quarter == was.quarter && is.secondsGoneInQuarter < was.secondsGoneInQuarter)
        || counter(after, t1) < counter(before, t1) || counter(after, t2) < counter(before, t2)
        || is.minutesPerQuarter != was.minutesPerQuarter || after.names != before.names;
}

// Goals and behinds, told by the points they add: the live row starts again each quarter.
void tellScores(const SpokenBoard& before, const SpokenBoard& after, std::vector<std::string>& said)
{
    for (int player : { 1, 2 }) {
        const int points = growth(before, after, panelOf(player).points);
        if (points >= 6)
            said.push_back("Goal for " + nameOf(after, player) + ", " + scoreline(after));
        if (points % 6 > 0)
            said.push_back("Behind for " + nameOf(after, player) + ", " + scoreline(after));
    }
}

// Where a kick came to rest and what the square gave: a mark, the umpire's free kick, or the
// ball to the other side.
void tellLanding(
    const SpokenBoard& before, const SpokenBoard& after, std::vector<std::string>& said)
{
    // A reading may come before the kick or during its flight; the kick has landed once it no
    // longer flies after moving the ball.
    const bool landed = after.state.landing == Landing::moved && !flying(after.state);
    const bool landedBefore = before.state.landing == Landing::moved && !flying(before.state);
    if (!landed || landedBefore)
        return;
    std::string outcome = nameOf(after, after.state.player) + "'s ball";
    for (int player : { 1, 2 }) {
        if (growth(before, after, panelOf(player).marks) > 0)
            outcome = "mark to " + nameOf(after, player);
        if (growth(before, after, panelOf(player).freeKicks) > 0)
            outcome = "free kick to " + nameOf(after, player);
    }
    said.push_back("Ball lands " + placeOf(after.state.ball) + ": " + outcome);
}

void tellBounce(const SpokenBoard& before, const SpokenBoard& after, std::vector<std::string>& said)
{
    for (int player : { 1, 2 }) {
        if (growth(before, after, panelOf(player).bounces) > 0)
            said.push_back(nameOf(after, player) + " wins the centre bounce");
    }
}

// The holder's stopwatch ran out: the umpire gives the ball to the other player.
void tellTimeUp(const SpokenBoard& before, const SpokenBoard& after, std::vector<std::string>& said)
{
    const int holder = before.state.player;
    if (holder != 1 && holder != 2)
        return;
    const Control stopwatch = panelOf(holder).stopwatch;
    if (before.state.turnTimer == 1 && after.state.player != holder
        && counter(after, stopwatch) == 0 && counter(before, stopwatch) > 0)
        said.push_back("Time up: free kick to " + nameOf(after, after.state.player));
}

std::string breakName(int quarterEnded)
{
    constexpr std::array<const char*, 4> names
        = { "Quarter time", "Half time", "Three-quarter time", "Full time" };
    return names[std::clamp(quarterEnded, 1, 4) - 1];
}

std::string result(const SpokenBoard& board)
{
    const int points1 = board.state.finalPoints1;
    const int points2 = board.state.finalPoints2;
    if (points1 == points2)
        return "a draw, " + std::to_string(points1) + " points each";
    const int winner = points1 > points2 ? 1 : 2;
    return nameOf(board, winner) + " wins, " + std::to_string(std::max(points1, points2))
        + " points to " + std::to_string(std::min(points1, points2));
}

void tellQuarterEnd(
    const SpokenBoard& before, const SpokenBoard& after, std::vector<std::string>& said)
{
    const int ended = before.state.quarter;
    if (after.state.quarter <= ended)
        return;
    said.push_back(
        breakName(ended) + ": " + (after.state.quarter > 4 ? result(after) : scoreline(after)));
}
} // namespace

std::string clock(const SpokenBoard& board)
{
    const std::string time = std::to_string(counter(board, min)) + ":"
        + std::to_string(counter(board, sec2)) + std::to_string(counter(board, sec1));
    const int quarter = board.state.quarter;
    return time + ", " + (quarter > 4 ? "match over" : "quarter " + std::to_string(quarter));
}

std::string scorePanel(const SpokenBoard& board, int player)
{
    const PanelLabels& panel = panelOf(player);
    return nameOf(board, player) + ": " + counted(counter(board, panel.goals), "goal") + " "
        + counted(counter(board, panel.behinds), "behind") + ", "
        + counted(counter(board, panel.points), "point") + "; marks "
        + std::to_string(counter(board, panel.marks)) + ", bounces "
        + std::to_string(counter(board, panel.bounces)) + ", free kicks "
        + std::to_string(counter(board, panel.freeKicks));
}

std::string dice(const SpokenBoard& board)
{
    return "dice " + std::to_string(counter(board, die1)) + " and "
        + std::to_string(counter(board, die2));
}

std::string ball(const SpokenBoard& board)
{
    const MatchState& s = board.state;
    if (s.quarter > 4)
        return "ball out of play, the match is over";
    if (board.bounceAwaited)
        return "ball at the centre, waiting for the centre bounce";
    const std::string holder = s.player == 1 || s.player == 2
        ? "ball in " + nameOf(board, s.player) + "'s possession"
        : "ball loose";
    return holder + (flying(s) ? ", in flight, " : ", ") + placeOf(s.ball);
}

std::string buttonName(Control control)
{
    switch (control) {
    case roll:
        return "Roll";
    case swap:
        return "Swap";
    case kick:
        return "Kick";
    case bounce:
        return "Centre bounce";
    default:
        break;
    }
    constexpr std::array<const char*, 5> ways = { "", "up", "down", "left", "right" };
    const PadArrow arrow = padArrowOf(control);
    return "Pad " + std::to_string(arrow.pad) + " " + ways[static_cast<int>(arrow.direction)];
}

std::string noticeTitle(Notice notice)
{
    switch (notice) {
    case Notice::FormGoal:
        return "Goal";
    case Notice::FormPoint1:
    case Notice::FormPoint2:
        return "Behind";
    case Notice::Form3:
    case Notice::Form4:
        return "Umpire's decision: free kick";
    case Notice::Form1st:
        return breakName(1);
    case Notice::Form2nd:
        return breakName(2);
    case Notice::Form3rd:
        return breakName(3);
    case Notice::FormEnd:
        return breakName(4);
    }
    return {};
}

std::vector<std::string> news(const SpokenBoard& before, const SpokenBoard& after)
{
    if (startedAnew(before, after))
        return { "New match: " + nameOf(after, 1) + " against " + nameOf(after, 2)
            + ", centre bounce to start" };
    std::vector<std::string> said;
    tellScores(before, after, said);
    tellLanding(before, after, said);
    tellBounce(before, after, said);
    tellTimeUp(before, after, said);
    tellQuarterEnd(before, after, said);
    return said;
}

} // namespace zorbel::boardSpeech
