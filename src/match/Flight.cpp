#include "match/Flight.h"

#include "match/BallStep.h"
#include "match/BoardLayout.h"
#include "match/HandOver.h"
#include "match/MatchContext.h"

namespace zorbel::flight {

namespace {
int otherPlayer(int player)
{
    return player == 1 ? 2 : 1;
}

void awardFreeKick(MatchContext& match, int toPlayer)
{
    if (toPlayer == 1) {
        match.openUmpireNotice(Notice::Form3);
        match.addToCounter(Control::fk1, 1);
        match.addToCounter(Control::statot1, 1);
    } else {
        match.openUmpireNotice(Notice::Form4);
        match.addToCounter(Control::fk2, 1);
        match.addToCounter(Control::statot2, 1);
    }
}

// The umpire's decision on a dark square: on an outside one a free kick to either side, on a
// middle one the kicker keeps the ball six times in ten.
int umpiresDecision(MatchContext& match, SquareKind darkSquare)
{
    MatchState& s = match.state;
    match.timers.pauseTimer.setInterval(1);
    match.timers.pauseTimer.start();
    const int r = match.random.uniform(1, 10);
    const int toPlayer = darkSquare == SquareKind::outsideDark
        ? (r <= 5 ? 1 : 2)
        : (r <= 6 ? s.player : otherPlayer(s.player));
    awardFreeKick(match, toPlayer);
    return toPlayer;
}

void countScore(MatchContext& match, ScoringSquare square)
{
    MatchState& s = match.state;
    switch (square) {
    case ScoringSquare::leftGoal:
        s.landing = Landing::goal;
        match.addToCounter(Control::g1, 1);
        match.addToCounter(Control::t1, 6);
        match.view.setNoticeText(Notice::FormGoal, "Label1", match.host.playerName(1));
        break;
    case ScoringSquare::rightGoal:
        s.landing = Landing::goal;
        match.addToCounter(Control::g2, 1);
        match.addToCounter(Control::t2, 6);
        match.view.setNoticeText(Notice::FormGoal, "Label1", match.host.playerName(2));
        break;
    case ScoringSquare::leftBehind:
        s.landing = Landing::leftBehind;
        match.addToCounter(Control::b1, 1);
        match.addToCounter(Control::t1, 1);
        break;
    case ScoringSquare::rightBehind:
        s.landing = Landing::rightBehind;
        match.addToCounter(Control::b2, 1);
        match.addToCounter(Control::t2, 1);
        break;
    }
}

// A score ends the kick at once: the flag goes up beside the posts, the ball waits hidden where
// play restarts, and the celebration begins.
void startCelebration(MatchContext& match)
{
    MatchState& s = match.state;
    s.celebrationStep = 1;
    s.firstLegSteps = 0;
    s.secondLegSteps = 0;
    match.hide(Control::ball1);
    match.timers.clockTimer.stop();
    match.timers.flightTimer.stop();
    match.timers.celebrationTimer.setInterval(1);
    match.timers.celebrationTimer.start();

    if (s.landing == Landing::goal) {
        match.moveTo(Control::goal, flagPlace(s.ball));
        match.placeBall(board::centre);
    } else {
        match.moveTo(Control::behind, flagPlace(s.ball));
        const bool rightEnd = s.ball.x == board::rightGoalColumn;
        match.placeBall(rightEnd ? board::rightKickIn : board::leftKickIn);
    }
}
} // namespace

void tick(MatchContext& match)
{
    MatchState& s = match.state;
    if (s.turnTimer > 0)
        s.turnTimer = 2;
    match.timers.flightTimer.setInterval(250);
    s.flightBeat += 1;
    match.showBallAs(Control::ball1);
    if (s.flightBeat != 2)
        return;
    s.flightBeat = 1;

    const ballStep::Step step = ballStep::take(s);
    if (!step.moved)
        return;
    match.placeBall(s.ball);
    s.landing = Landing::moved;
    if (step.boundary)
        match.showBallAs(boundaryPicture(*step.boundary));

    const bool atRest = ballStep::atRest(s);
    int nextPlayer = otherPlayer(s.player);
    const SquareKind kind = squareKind(s.ball);
    if (kind == SquareKind::light) {
        match.showBallAs(Control::ball2);
        if (atRest) {
            match.addToCounter(s.player == 1 ? Control::m1 : Control::m2, 1);
            match.addToCounter(s.player == 1 ? Control::statot1 : Control::statot2, 1);
            nextPlayer = s.player;
        }
    } else if (kind == SquareKind::outsideDark || kind == SquareKind::middleDark) {
        if (atRest)
            nextPlayer = umpiresDecision(match, kind);
        match.showBallAs(Control::ball3);
    }

    if (const auto scored = scoringSquareAt(s.ball)) {
        countScore(match, *scored);
        startCelebration(match);
    }
    if (s.firstLegSteps > 0 || s.secondLegSteps > 0)
        return;

    // The kick is over.
    if (s.turnTimer > 0)
        s.turnTimer = 1;
    match.timers.clockTimer.stop();
    match.timers.flightTimer.stop();
    if (!isScore(s.landing)) {
        match.showPadArrows();
        match.enable(Control::roll);
        match.disable(Control::kick);
    }
    // After a behind the defenders kick in once the celebration is over; after a goal the centre
    // bounce decides.
    if (s.landing == Landing::leftBehind)
        s.player = 2;
    else if (s.landing == Landing::rightBehind)
        s.player = 1;
    else if (!isScore(s.landing)) {
        s.player = nextPlayer;
        giveBallTo(match, s.player);
    }
}

} // namespace zorbel::flight
