#pragma once

#include "computer/ComputerPresses.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "game/NetworkMessages.h"
#include "game/RecordedDraws.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

// The guest's side of a match played over the network: a game of its own on this machine, whose
// every draw and click is the host's, played on in virtual time as far as the host has gone, as a
// replay plays. Its end saves the match in this machine's folder as any match is saved.
class FollowedMatch {
public:
    // The guest's game runs on these: time that moves only as the host's steps come, and the
    // host's draws.
    Scheduler& scheduler() { return m_scheduler; }
    RandomSource& draws() { return m_draws; }

    // Starts the game as the host started its own: New Game filled in with the setup, at the host's
    // difficulty.
    StartOutcome start(Game& game, const ReplaySetup& setup);
    // Plays the step: its draws queued, each click at its time where the board takes it, then on to
    // the step's end. The sentence that abandons the match when the step cannot follow on from
    // where the match stands here.
    std::optional<std::string> follow(
        Game& game, const MatchStep& step, const ClickTaken& clickTaken);
    // How far the match has been followed: the time since it began.
    Millis followedTo() const { return m_scheduler.now() - m_startedAt; }

private:
    VirtualScheduler m_scheduler;
    std::vector<int> m_hostDraws;
    RecordedDraws m_draws { m_hostDraws };
    Millis m_startedAt = 0;
};

} // namespace zorbel
