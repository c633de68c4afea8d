#include "match/BallStep.h"

#include "match/MatchState.h"

namespace zorbel::ballStep {

namespace {
// A reversing kick turns back only on a light square; anywhere else the ball carries on in the
// first direction for the second die's steps too.
void settleReverseKick(MatchState& s)
{
    if (opposite(s.firstDirection, s.secondDirection)) {
        s.reverseKick = ReverseKick::withoutTurnPoint;
        s.turnPoint = stepped(s.ball, s.firstDirection, s.firstLegSteps);
        if (squareKind(s.turnPoint) == SquareKind::light)
            s.reverseKick = ReverseKick::settled;
        if (s.reverseKick == ReverseKick::withoutTurnPoint)
            s.secondDirection = s.firstDirection;
    }
    if (s.reverseKick == ReverseKick::pending)
        s.reverseKick = ReverseKick::settled;
}

void stepBall(MatchState& s)
{
    if (s.firstLegSteps == 0 && s.secondLegSteps > 0) {
        s.ball = stepped(s.ball, s.secondDirection);
        s.secondLegSteps -= 1;
    } else if (s.firstLegSteps > 0) {
        s.ball = stepped(s.ball, s.firstDirection);
        s.firstLegSteps -= 1;
    }
}

// An edge met in the first leg turns the whole rest of the kick; one met in the second leg
// turns only the second leg.
void turnAtEdge(MatchState& s, const EdgeTurns& turns)
{
    const bool secondLegBegun = s.secondLegSteps < s.secondDie;
    for (const EdgeTurn& turn : { turns.first, turns.second }) {
        if (!secondLegBegun && s.firstDirection == turn.incoming) {
            s.firstDirection = turn.outgoing;
            s.secondDirection = turn.outgoing;
        } else if (secondLegBegun && s.secondDirection == turn.incoming) {
            s.secondDirection = turn.outgoing;
        }
    }
}

void bounceOffBoundary(MatchState& s, BoundaryKind boundary)
{
    if (boundary == BoundaryKind::topWall) {
        s.firstDirection = s.secondDirection = Direction::down;
    } else if (boundary == BoundaryKind::bottomWall) {
        s.firstDirection = s.secondDirection = Direction::up;
    } else {
        turnAtEdge(s, *edgeTurns(boundary));
    }
    // The ball never rests on the boundary: one more step, in the new direction.
    if (s.firstLegSteps + s.secondLegSteps == 0)
        s.secondLegSteps = 1;
}
} // namespace

Step take(MatchState& s)
{
    if (s.reverseKick == ReverseKick::pending)
        settleReverseKick(s);
    if (s.firstDirection == Direction::none || s.secondDirection == Direction::none)
        return {};
    stepBall(s);
    const auto boundary = boundaryAt(s.ball);
    if (boundary)
        bounceOffBoundary(s, *boundary);
    return { true, boundary };
}

bool atRest(const MatchState& s)
{
    return s.firstLegSteps == 0 && s.secondLegSteps == 0;
}

} // namespace zorbel::ballStep
