#include "match/LandingRules.h"

#include "core/RandomSource.h"
#include "match/MatchState.h"

namespace zorbel {

namespace {
// On an outside dark square a free kick to either side, whoever kicked; on a middle one the kicker
// keeps the ball six times in ten.
int umpiresCall(RandomSource& random, SquareKind darkSquare, int kicker)
{
    const int r = random.uniform(1, 10);
    if (darkSquare == SquareKind::outsideDark)
        return r <= 5 ? 1 : 2;
    return r <= 6 ? kicker : otherPlayer(kicker);
}
} // namespace

int holderAfterRest(RandomSource& random, SquareKind kind, int kicker)
{
    switch (kind) {
    case SquareKind::light:
        return kicker;
    case SquareKind::outsideDark:
    case SquareKind::middleDark:
        return umpiresCall(random, kind, kicker);
    case SquareKind::plain:
        break;
    }
    return otherPlayer(kicker);
}

Score scoreAt(ScoringSquare square)
{
    using namespace board;
    switch (square) {
    case ScoringSquare::leftGoal:
        return { 1, 6, true, centre, 0 };
    case ScoringSquare::rightGoal:
        return { 2, 6, true, centre, 0 };
    case ScoringSquare::leftBehind:
        return { 1, 1, false, leftKickIn, 2 };
    case ScoringSquare::rightBehind:
        break;
    }
    return { 2, 1, false, rightKickIn, 1 };
}

} // namespace zorbel
