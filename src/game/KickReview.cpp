#include "game/KickReview.h"

#include "game/ReplayPlayback.h"

#include <algorithm>

namespace zorbel {

namespace {
// The kicker's chance to win when the kick's moment is worth that much to the kicker. The players
// of a replay are people, or one person and the computer: a person's play is not measured, so the
// chance leans to neither side.
double kickersChance(const ReviewedKick& kick, double worth)
{
    const double chance = chanceFromMargin(kick.moment, kick.player == 1 ? worth : -worth, {});
    return kick.player == 1 ? chance : 1 - chance;
}

// The kick that has just left the foot, from the state as its flight begins: the ball still on
// its square, the legs' steps the dice as kicked.
ReviewedKick weighKick(const PositionValues& values, const MatchState& s, bool rollAfterBounce)
{
    const DicePair kicked { s.firstLegSteps, s.secondLegSteps };
    const KickTurn turn { s.ball, s.player, kicked, s.reverseKick };
    const std::vector<WeighedKick> candidates = weighedCandidates(values, turn);
    const DirectionPair directions { s.firstDirection, s.secondDirection };
    const auto chosen = std::ranges::find_if(candidates, [&](const WeighedKick& candidate) {
        return candidate.dice == kicked && candidate.directions.first == directions.first
            && candidate.directions.second == directions.second;
    });
    ReviewedKick review;
    review.quarter = s.quarter;
    review.secondsLeft = s.secondsPerQuarter - s.secondsGoneInQuarter;
    review.player = s.player;
    review.best = bestKick(values, turn);
    review.chosen = chosen != candidates.end() ? *chosen : WeighedKick { kicked, directions, 0 };
    // The first roll after a centre bounce throws smaller dice than any other.
    const double averageRoll
        = rollAfterBounce ? values.wonBounce(s.player) : values.held(s.player, s.ball);
    review.luck = review.best.worth - averageRoll;
    review.moment = momentOf(s);
    review.chanceBefore = kickersChance(review, averageRoll);
    review.chanceChosen = kickersChance(review, review.chosen.worth);
    review.chanceBest = kickersChance(review, review.best.worth);
    return review;
}
} // namespace

std::vector<ReviewedKick> reviewKicks(const Replay& replay)
{
    const PositionValues& values = PositionValues::solved();
    ReplayPlayback playback(replay);
    const Timer& flight = playback.match().timers().flightTimer;
    std::vector<ReviewedKick> kicks;
    MatchState before = playback.match().state();
    bool flying = flight.running();
    // Whether the roll of the turn under way was the first after a centre bounce: the roll is
    // what clears the bounce's mark, and a turn that passes to the other player without a kick
    // ends it.
    bool rolledAfterBounce = false;
    while (const auto next = playback.nextEvent()) {
        playback.playOn(*next - playback.position());
        const MatchState& s = playback.match().state();
        if (s.player != before.player)
            rolledAfterBounce = false;
        if (before.rollAfterBounce == 1 && s.rollAfterBounce == 0)
            rolledAfterBounce = true;
        if (flight.running() && !flying) {
            kicks.push_back(weighKick(values, s, rolledAfterBounce));
            kicks.back().at = playback.position();
            rolledAfterBounce = false;
        }
        flying = flight.running();
        before = s;
    }
    return kicks;
}

std::array<KickTotals, 2> kickTotals(const std::vector<ReviewedKick>& kicks)
{
    std::array<KickTotals, 2> totals;
    for (const ReviewedKick& kick : kicks) {
        KickTotals& player = totals[kick.player == 1 ? 0 : 1];
        ++player.kicks;
        player.givenAway += kick.givenAway();
        player.luck += kick.luck;
    }
    return totals;
}

} // namespace zorbel
