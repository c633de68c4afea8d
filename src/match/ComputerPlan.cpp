#include "match/ComputerPlan.h"

#include "match/MatchContext.h"

#include <array>
#include <utility>

namespace zorbel::computerPlan {

namespace {
using enum Direction;

constexpr int candidatesPerTarget = 32;
constexpr int targetCount = 16;
constexpr int rejectionMs = 5;
constexpr int halfwayX = 4610;

struct Pair {
    Direction first;
    Direction second;
};
// Pair k serves candidates 2k - 1 and 2k of every target.
constexpr std::array<Pair, 16> pairs = { {
    { right, right },
    { right, up },
    { right, down },
    { right, left },
    { up, right },
    { up, up },
    { up, down },
    { up, left },
    { down, right },
    { down, up },
    { down, down },
    { down, left },
    { left, right },
    { left, up },
    { left, down },
    { left, left },
} };

bool eitherRow(int y, int row1, int row2)
{
    return y == row1 || y == row2;
}

// The targets in order of preference, 1 to 16.
bool meetsTarget(int target, Square landing, Direction second)
{
    const auto [x, y] = landing;
    switch (target) {
    case 1:
        return x > 8255 && y == 3850 && second == right;
    case 2:
        return x > 8255 && y == 3445 && second == right;
    case 3:
        return x > 8255 && y == 4255 && second == right;
    case 4:
        return landing == Square { 7850, 3850 };
    case 5:
        return x == 7040 && eitherRow(y, 2635, 5065);
    case 6:
        return landing == Square { 6230, 3850 };
    case 7:
        return landing == Square { 5420, 3850 };
    case 8:
        return x == 5420 && eitherRow(y, 2635, 5065);
    case 9:
        return x == 6230 && eitherRow(y, 1825, 5875);
    case 10:
        return landing == Square { 3800, 3850 };
    case 11:
        return x == 3800 && eitherRow(y, 2635, 5065);
    case 12:
        return x == 4610 && eitherRow(y, 1825, 5875);
    case 13:
        return x == 2180 && eitherRow(y, 2635, 5065);
    case 14:
        return x == 2990 && eitherRow(y, 1825, 5875);
    case 15:
        return landing == Square { 2990, 3850 };
    case 16:
        return landing == Square { 1370, 3850 };
    default:
        return false;
    }
}

// A column or row of the start and how far the landing may go before the first leg would
// have crossed a diagonal edge.
struct EdgeLimit {
    int from;
    int limit;
};
constexpr std::array<EdgeLimit, 8> upLimits = { { { 7040, 1825 }, { 7445, 2230 }, { 7850, 2635 },
    { 8255, 3040 }, { 2180, 1825 }, { 1775, 2230 }, { 1370, 2635 }, { 965, 3040 } } };
constexpr std::array<EdgeLimit, 8> downLimits = { { { 7040, 5875 }, { 7445, 5470 }, { 7850, 5065 },
    { 8255, 4660 }, { 2180, 5875 }, { 1775, 5470 }, { 1370, 5065 }, { 965, 4660 } } };
constexpr std::array<EdgeLimit, 8> leftLimits = { { { 4660, 965 }, { 5065, 1370 }, { 5470, 1775 },
    { 5875, 2180 }, { 3040, 965 }, { 2635, 1370 }, { 2230, 1775 }, { 1825, 2180 } } };
constexpr std::array<EdgeLimit, 8> rightLimits = { { { 4660, 8255 }, { 5065, 7850 }, { 5470, 7445 },
    { 5875, 7040 }, { 3040, 8255 }, { 2635, 7850 }, { 2230, 7445 }, { 1825, 7040 } } };

template <typename Beyond>
bool crosses(const std::array<EdgeLimit, 8>& limits, int from, int landing, Beyond beyond)
{
    for (const EdgeLimit& edge : limits) {
        if (edge.from == from && beyond(landing, edge.limit))
            return true;
    }
    return false;
}

bool crossesEdge(Direction first, Square start, Square landing)
{
    auto below = [](int value, int limit) { return value < limit; };
    auto above = [](int value, int limit) { return value > limit; };
    switch (first) {
    case up:
        return crosses(upLimits, start.x, landing.y, below);
    case down:
        return crosses(downLimits, start.x, landing.y, above);
    case left:
        return crosses(leftLimits, start.y, landing.x, below);
    case right:
        return crosses(rightLimits, start.y, landing.x, above);
    case none:
        break;
    }
    return false;
}

bool accepts(MatchState& s, int target, Square start)
{
    const Square turnPoint = stepped(start, s.firstDirection, s.firstLegSteps);
    const Square landing = stepped(turnPoint, s.secondDirection, s.secondLegSteps);
    s.candidateLanding = landing;
    if (!meetsTarget(target, landing, s.secondDirection))
        return false;
    // A kick turns back only on a light square.
    if (opposite(s.firstDirection, s.secondDirection)) {
        s.turnPoint = turnPoint;
        if (squareKind(turnPoint) != SquareKind::light)
            return false;
    }
    return !crossesEdge(s.firstDirection, start, landing);
}

void exchangeDice(MatchState& s)
{
    std::swap(s.firstLegSteps, s.secondLegSteps);
    s.secondDie = s.secondLegSteps;
}

// With no target in reach: on the middle row, a turn off it; on a behind row in the
// computer's own half, the long die towards the middle row and a short one away; anywhere
// else, straight right.
void fallback(MatchContext& match, Square start)
{
    MatchState& s = match.state;
    s.firstDirection = right;
    s.secondDirection = right;
    const int steps = s.firstLegSteps + s.secondLegSteps;
    const bool ownHalf = start.x + 2 * steps < halfwayX;
    if (start.y == board::middleRow) {
        if (s.firstLegSteps >= s.secondLegSteps) {
            s.firstDirection = right;
            s.secondDirection = match.random.uniform(1, 10) <= 5 ? down : up;
            if (s.secondLegSteps == 1) {
                s.firstDirection = up;
                s.secondDirection = right;
            }
            if (s.secondLegSteps == 0)
                s.firstDirection = s.secondDirection;
        } else {
            s.firstDirection = match.random.uniform(1, 10) <= 5 ? down : up;
            s.secondDirection = right;
            if (s.firstLegSteps == 1) {
                s.firstDirection = right;
                s.secondDirection = up;
            }
            if (s.firstLegSteps == 0)
                s.secondDirection = s.firstDirection;
        }
    } else if ((start.y == 3445 || start.y == 4255) && ownHalf) {
        const Direction inward = start.y == 3445 ? down : up;
        const Direction outward = start.y == 3445 ? up : down;
        if (s.firstLegSteps >= s.secondLegSteps) {
            s.firstDirection = right;
            s.secondDirection = s.secondLegSteps < 3 ? outward : inward;
            if (s.secondLegSteps == 0)
                s.firstDirection = s.secondDirection;
        } else {
            s.firstDirection = s.firstLegSteps < 3 ? outward : inward;
            s.secondDirection = right;
            if (s.firstLegSteps == 0)
                s.secondDirection = s.firstDirection;
        }
    }
}
} // namespace

void plan(MatchContext& match)
{
    MatchState& s = match.state;
    const Square start = s.ball;
    s.candidate = 1;
    s.target = 1;
    while (s.target <= targetCount) {
        const Pair pair = pairs[(s.candidate + 1) / 2 - 1];
        s.firstDirection = pair.first;
        s.secondDirection = pair.second;
        if (accepts(s, s.target, start)) {
            s.computerStep = ComputerStep::planned;
            return;
        }
        s.thinkTimeMs += rejectionMs;
        s.candidate += 1;
        if (s.candidate > candidatesPerTarget) {
            s.candidate = 1;
            s.target += 1;
        }
        exchangeDice(s);
    }
    // Every candidate rejected: an even number of exchanges has put the dice back as thrown.
    s.computerStep = ComputerStep::fellBack;
    fallback(match, start);
}

Millis thinkTime(MatchContext& match)
{
    Millis interval = match.state.thinkTimeMs;
    if (match.state.ball.x < halfwayX && match.random.uniform(1, 10) <= 5)
        interval = match.random.uniform(1, 5000);
    return interval < 1000 ? 1000 : interval;
}

} // namespace zorbel::computerPlan
