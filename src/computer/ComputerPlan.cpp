#include "computer/ComputerPlan.h"

#include "computer/DirectionPairs.h"
#include "computer/StrongKick.h"
#include "match/MatchContext.h"

#include <array>
#include <optional>
#include <utility>

namespace zorbel::computerPlan {

namespace {
using namespace board;
using enum Direction;

constexpr int candidatesPerTarget = 32;
constexpr int targetCount = 16;
constexpr int rejectionMs = 5;
// How often in ten turns Easy passes over the best target it can reach.
constexpr int easyPassesOverInTen = 3;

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
        return x > rightEndColumn && y == middleRow && second == right;
    case 2:
        return x > rightEndColumn && y == upperBehindRow && second == right;
    case 3:
        return x > rightEndColumn && y == lowerBehindRow && second == right;
    case 4:
        return landing == Square { 7850, middleRow };
    case 5:
        return x == 7040 && eitherRow(y, 2635, 5065);
    case 6:
        return landing == Square { 6230, middleRow };
    case 7:
        return landing == Square { 5420, middleRow };
    case 8:
        return x == 5420 && eitherRow(y, 2635, 5065);
    case 9:
        return x == 6230 && eitherRow(y, topRow, bottomRow);
    case 10:
        return landing == Square { 3800, middleRow };
    case 11:
        return x == 3800 && eitherRow(y, 2635, 5065);
    case 12:
        return x == halfwayColumn && eitherRow(y, topRow, bottomRow);
    case 13:
        return x == 2180 && eitherRow(y, 2635, 5065);
    case 14:
        return x == 2990 && eitherRow(y, topRow, bottomRow);
    case 15:
        return landing == Square { 2990, middleRow };
    case 16:
        return landing == Square { 1370, middleRow };
    default:
        return false;
    }
}

// Whether the landing lies beyond a diagonal edge in the first leg's direction, measured at the
// edge's square in the start's column (up or down) or row (left or right).
bool crossesEdge(Direction first, Square start, Square landing)
{
    using enum BoundaryKind;
    auto beyondEither = [](BoundaryKind edge1, BoundaryKind edge2, auto beyond) {
        for (BoundaryKind edge : { edge1, edge2 }) {
            for (Square square : edgeSquares(edge)) {
                if (beyond(square))
                    return true;
            }
        }
        return false;
    };
    switch (first) {
    case up:
        return beyondEither(topLeftEdge, topRightEdge,
            [&](Square edge) { return edge.x == start.x && landing.y < edge.y; });
    case down:
        return beyondEither(bottomLeftEdge, bottomRightEdge,
            [&](Square edge) { return edge.x == start.x && landing.y > edge.y; });
    case left:
        return beyondEither(topLeftEdge, bottomLeftEdge,
            [&](Square edge) { return edge.y == start.y && landing.x < edge.x; });
    case right:
        return beyondEither(topRightEdge, bottomRightEdge,
            [&](Square edge) { return edge.y == start.y && landing.x > edge.x; });
    case none:
        break;
    }
    return false;
}

// Where a candidate turns and lands by the plan's straight reckoning, walls and edges aside.
struct Reckoning {
    Square turnPoint;
    Square landing;
};

// Every candidate's reckoning from the start, by its pair of directions, with the dice in the
// state's order (0) and exchanged (1): the search meets the same 32 for every target, so they are
// reckoned once a search.
using Reckonings = std::array<std::array<Reckoning, directionPairs.size()>, 2>;
Reckonings reckon(const MatchState& s, Square start)
{
    Reckonings reckonings;
    for (const bool exchanged : { false, true }) {
        const int firstLeg = exchanged ? s.secondLegSteps : s.firstLegSteps;
        const int secondLeg = exchanged ? s.firstLegSteps : s.secondLegSteps;
        for (std::size_t pair = 0; pair < directionPairs.size(); ++pair) {
            const Square turnPoint = stepped(start, directionPairs[pair].first, firstLeg);
            reckonings[exchanged][pair]
                = { turnPoint, stepped(turnPoint, directionPairs[pair].second, secondLeg) };
        }
    }
    return reckonings;
}

// What the plan makes of a candidate for a target: whether it kicks it, and whether it looked at
// the turn point (for a reversing candidate that reaches the target).
struct Verdict {
    bool accepted = false;
    bool turnPointSeen = false;
};

Verdict judge(int target, Square start, DirectionPair pair, const Reckoning& reckoning)
{
    if (!meetsTarget(target, reckoning.landing, pair.second))
        return {};
    // A kick turns back only on a light square.
    const bool reversing = opposite(pair.first, pair.second);
    if (reversing && squareKind(reckoning.turnPoint) != SquareKind::light)
        return { false, true };
    return { !crossesEdge(pair.first, start, reckoning.landing), reversing };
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
    const bool ownHalf = start.x + 2 * steps < halfwayColumn;
    if (start.y == middleRow) {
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
    } else if ((start.y == upperBehindRow || start.y == lowerBehindRow) && ownHalf) {
        const Direction inward = start.y == upperBehindRow ? down : up;
        const Direction outward = start.y == upperBehindRow ? up : down;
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

// Searches on from the state's target and candidate, the dice in the order that candidate takes
// them, for the first candidate that reaches its target: true with the plan made, false once every
// target is passed.
bool search(MatchState& s, Square start)
{
    if (s.target > targetCount)
        return false;
    // The search runs on its own counts and leaves the state as its every step would have.
    const Reckonings reckonings = reckon(s, start);
    int target = s.target;
    int candidate = s.candidate;
    int rejections = 0; // each one exchanges the dice
    std::size_t pair = 0;
    std::optional<Square> turnPoint;
    Verdict verdict;
    for (;;) {
        pair = static_cast<std::size_t>((candidate + 1) / 2 - 1);
        const Reckoning& reckoning = reckonings[rejections % 2][pair];
        verdict = judge(target, start, directionPairs[pair], reckoning);
        if (verdict.turnPointSeen)
            turnPoint = reckoning.turnPoint;
        if (verdict.accepted || (target == targetCount && candidate == candidatesPerTarget))
            break;
        ++rejections;
        if (++candidate > candidatesPerTarget) {
            candidate = 1;
            ++target;
        }
    }
    s.firstDirection = directionPairs[pair].first;
    s.secondDirection = directionPairs[pair].second;
    s.candidateLanding = reckonings[rejections % 2][pair].landing;
    if (turnPoint)
        s.turnPoint = *turnPoint;
    if (!verdict.accepted) {
        // The last candidate rejected too: past every target, the dice exchanged once more.
        ++rejections;
        candidate = 1;
        target = targetCount + 1;
    }
    s.thinkTimeMs += rejectionMs * rejections;
    s.candidate = candidate;
    s.target = target;
    if (rejections % 2 == 1)
        std::swap(s.firstLegSteps, s.secondLegSteps);
    if (rejections > 0)
        s.secondDie = s.secondLegSteps;
    return verdict.accepted;
}

// Easy now and then passes over the target it found for the next one it can reach, which takes
// it the longer to think.
void passOverSometimes(MatchContext& match, Square start)
{
    MatchState& s = match.state;
    if (match.random.uniform(1, 10) > easyPassesOverInTen)
        return;
    const MatchState found = s;
    s.thinkTimeMs += rejectionMs;
    // Each target's first candidate takes the dice as thrown.
    if (s.candidate % 2 == 0)
        exchangeDice(s);
    s.candidate = 1;
    s.target += 1;
    if (!search(s, start)) {
        const int thinkTimeMs = s.thinkTimeMs;
        s = found;
        s.thinkTimeMs = thinkTimeMs;
    }
}

// Turns what the plan sets between the board and its mirror image, either way.
void mirrorThePlan(MatchState& s)
{
    s.firstDirection = mirrored(s.firstDirection);
    s.secondDirection = mirrored(s.secondDirection);
    s.candidateLanding = mirrored(s.candidateLanding);
    s.turnPoint = mirrored(s.turnPoint);
}

// Strong kicks the candidate of the highest worth, the dice in its order.
void kickTheBest(MatchContext& match)
{
    MatchState& s = match.state;
    const DicePair thrown { match.counter(Control::die1), match.counter(Control::die2) };
    const WeighedKick best
        = bestKick(PositionValues::solved(), { s.ball, s.player, thrown, s.reverseKick });
    s.firstLegSteps = best.dice.first;
    s.secondLegSteps = best.dice.second;
    s.secondDie = best.dice.second;
    s.firstDirection = best.directions.first;
    s.secondDirection = best.directions.second;
}
} // namespace

void plan(MatchContext& match, ComputerStrength strength)
{
    MatchState& s = match.state;
    // Player 1 plays the plan in the mirror, attacking the left goal.
    const bool mirror = s.player == 1;
    const Square start = mirror ? mirrored(s.ball) : s.ball;
    // Into the mirror and back: what the plan leaves alone comes back as it was.
    if (mirror)
        mirrorThePlan(s);
    s.candidate = 1;
    s.target = 1;
    if (search(s, start)) {
        s.computerStep = ComputerStep::planned;
        if (strength == ComputerStrength::easy)
            passOverSometimes(match, start);
    } else {
        // Every candidate rejected: an even number of exchanges has put the dice back as thrown.
        s.computerStep = ComputerStep::fellBack;
        fallback(match, start);
    }
    if (mirror)
        mirrorThePlan(s);
    if (strength == ComputerStrength::strong)
        kickTheBest(match);
}

Millis thinkTime(MatchContext& match)
{
    const MatchState& s = match.state;
    Millis interval = s.thinkTimeMs;
    const Square ball = s.player == 1 ? mirrored(s.ball) : s.ball;
    if (ball.x < halfwayColumn && match.random.uniform(1, 10) <= 5)
        interval = match.random.uniform(1, 5000);
    return interval < 1000 ? 1000 : interval;
}

} // namespace zorbel::computerPlan
