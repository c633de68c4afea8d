#include "computer/StrongKick.h"

#include "match/KickEnds.h"

namespace zorbel {

std::vector<WeighedKick> weighedCandidates(const PositionValues& values, const KickTurn& turn)
{
    std::vector<WeighedKick> candidates;
    candidates.reserve(2 * directionPairs.size());
    const DicePair exchanged { turn.thrown.second, turn.thrown.first };
    const KickEnds& ends = KickEnds::table();
    for (const DirectionPair pair : directionPairs) {
        for (const DicePair dice : { turn.thrown, exchanged }) {
            const Square end = ends.end(
                { turn.ball, dice.first, dice.second, pair.first, pair.second, turn.reverseKick });
            candidates.push_back({ dice, pair, values.kickWorth(turn.kicker, end) });
        }
    }
    return candidates;
}

WeighedKick bestKick(const PositionValues& values, const KickTurn& turn)
{
    const std::vector<WeighedKick> candidates = weighedCandidates(values, turn);
    WeighedKick best = candidates.front();
    for (const WeighedKick& candidate : candidates) {
        if (candidate.worth > best.worth)
            best = candidate;
    }
    return best;
}

} // namespace zorbel
