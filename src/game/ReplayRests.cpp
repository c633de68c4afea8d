#include "game/ReplayRests.h"

#include "game/ReplayPlayback.h"

#include <algorithm>

namespace zorbel {

Replay withRestsCut(Replay replay)
{
    // Most matches are played without a long pause, and need not be played again.
    if (std::ranges::none_of(
            replay.clicks, [](const ReplayClick& click) { return click.after > longestRestKept; }))
        return replay;
    ReplayPlayback played(replay);
    const auto tickBefore = [&played](Millis time) {
        const auto due = played.nextTick();
        return due && *due < time;
    };
    Millis clickAt = 0;
    for (ReplayClick& click : replay.clicks) {
        clickAt += click.after;
        while (tickBefore(clickAt))
            played.playOn(*played.nextTick() - played.position());
        // Nothing pending: the match rests from its last tick, or the click before, to this click.
        if (!played.nextTick()) {
            const Millis rest = clickAt - played.position();
            click.after -= rest - std::min(rest, longestRestKept);
        }
        played.playOn(clickAt - played.position());
    }
    return replay;
}

} // namespace zorbel
