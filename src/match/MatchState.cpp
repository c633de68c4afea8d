#include "match/MatchState.h"

namespace zorbel {

bool isCounter(Control label)
{
    using enum Control;
    switch (label) {
    case die1:
    case die2:
    case min:
    case sec2:
    case sec1:
    case w1:
    case w2:
        return true;
    default:
        // The scoreboard runs in one block from g1 to t2c.
        return label >= g1 && label <= t2c;
    }
}

bool computerPlays(const MatchState& s, int player)
{
    if (player == 1)
        return s.betweenComputers;
    return player == 2 && (s.humanPlayers == 1 || s.betweenComputers);
}

} // namespace zorbel
