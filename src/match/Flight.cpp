#include "match/Flight.h"

#include "match/BallStep.h"
#include "match/BoardLayout.h"
#include "match/HandOver.h"
#include "match/LandingRules.h"
#include "match/MatchContext.h"

#include <optional>

namespace zorbel::flight {

namespace {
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

void startFreeKickPause(MatchContext& match)
{
    match.timers.pauseTimer.setInterval(1);
    match.timers.pauseTimer.start();
}

Landing landingOf(ScoringSquare square)
{
    switch (square) {
    case ScoringSquare::leftBehind:
        return Landing::leftBehind;
    case ScoringSquare::rightBehind:
        return Landing::rightBehind;
    default:
        return Landing::goal;
    }
}

void countScore(MatchContext& match, ScoringSquare square)
{
    const Score score = scoreAt(square);
    const bool forPlayer1 = score.scorer == 1;
    match.state.landing = landingOf(square);
    if (score.goal)
        match.addToCounter(forPlayer1 ? Control::g1 : Control::g2, 1);
    else
        match.addToCounter(forPlayer1 ? Control::b1 : Control::b2, 1);
    match.addToCounter(forPlayer1 ? Control::t1 : Control::t2, score.points);
    if (score.goal)
        match.view.setNoticeText(Notice::FormGoal, "Label1", match.host.playerName(score.scorer));
}

// A score ends the kick at once: the flag goes up beside the posts, the ball waits hidden where
// play restarts, and the celebration begins.
void startCelebration(MatchContext& match, ScoringSquare square)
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

    const Score score = scoreAt(square);
    match.moveTo(score.goal ? Control::goal : Control::behind, flagPlace(s.ball));
    match.placeBall(score.restart);
}

// The flight timer beats every 250 ms: the ball takes its plain picture on every beat and moves
// on every second one. Returns whether this beat moves it.
bool beatMovesBall(MatchContext& match)
{
    MatchState& s = match.state;
    if (s.turnTimer > 0)
        s.turnTimer = 2;
    match.timers.flightTimer.setInterval(250);
    s.flightBeat += 1;
    match.showBallAs(Control::ball1);
    if (s.flightBeat != 2)
        return false;
    s.flightBeat = 1;
    return true;
}

// Moves the ball one step of the kick, turned by any wall or edge it meets; returns false when
// it did not move.
bool moveBall(MatchContext& match)
{
    MatchState& s = match.state;
    const ballStep::Step step = ballStep::take(s);
    if (!step.moved)
        return false;
    match.placeBall(s.ball);
    s.landing = Landing::moved;
    if (step.boundary)
        match.showBallAs(boundaryPicture(*step.boundary));
    return true;
}

void countMark(MatchContext& match, int player)
{
    match.addToCounter(player == 1 ? Control::m1 : Control::m2, 1);
    match.addToCounter(player == 1 ? Control::statot1 : Control::statot2, 1);
}

// Where the ball comes to rest decides the next turn: a mark, the umpire's call on a dark
// square, or the other player's ball. Shows the square's ball and returns who holds it next
// (0 while it still flies).
int judgeSquare(MatchContext& match)
{
    MatchState& s = match.state;
    const bool atRest = ballStep::atRest(s);
    const SquareKind kind = squareKind(s.ball);
    const bool dark = kind == SquareKind::outsideDark || kind == SquareKind::middleDark;
    if (atRest && dark)
        startFreeKickPause(match);
    const int nextPlayer = atRest ? holderAfterRest(match.random, kind, s.player) : 0;
    if (kind == SquareKind::light) {
        match.showBallAs(Control::ball2);
        if (atRest)
            countMark(match, s.player);
    } else if (dark) {
        if (atRest)
            awardFreeKick(match, nextPlayer);
        match.showBallAs(Control::ball3);
    }
    return nextPlayer;
}

bool stillFlying(const MatchState& s)
{
    return s.firstLegSteps > 0 || s.secondLegSteps > 0;
}

// The kick is over: its timers stop and, unless it scored, the next turn's roll is offered.
void endKick(MatchContext& match)
{
    MatchState& s = match.state;
    if (s.turnTimer > 0)
        s.turnTimer = 1;
    match.timers.clockTimer.stop();
    match.timers.flightTimer.stop();
    if (!isScore(s.landing)) {
        match.showPadArrows();
        match.enable(Control::roll);
        match.disable(Control::kick);
    }
}

// After a behind the defenders kick in once the celebration is over; after a goal the centre
// bounce decides; otherwise the ball goes to whoever the landing gave it.
void handOver(MatchContext& match, std::optional<ScoringSquare> scored, int nextPlayer)
{
    MatchState& s = match.state;
    if (scored) {
        const Score score = scoreAt(*scored);
        if (!score.goal)
            s.player = score.kicksIn;
    } else {
        s.player = nextPlayer;
        giveBallTo(match, s.player);
    }
}
} // namespace

void tick(MatchContext& match)
{
    if (!beatMovesBall(match) || !moveBall(match))
        return;
    const int nextPlayer = judgeSquare(match);
    const std::optional<ScoringSquare> scored = scoringSquareAt(match.state.ball);
    if (scored) {
        countScore(match, *scored);
        startCelebration(match, *scored);
    }
    if (stillFlying(match.state))
        return;
    endKick(match);
    handOver(match, scored, nextPlayer);
}

} // namespace zorbel::flight
