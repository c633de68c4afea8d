#pragma once

#include "core/VirtualScheduler.h"
#include "headless/RecordingView.h"
#include "match/Match.h"

#include <cstdint>
#include <random>

namespace zorbel {

// Plays a match as random but legal humans would: clicks only what the board offers, dawdles now
// and then (so stopwatches run out), and otherwise lets virtual time pass. For soak runs and
// benchmarks.
class RandomPlayer {
public:
    RandomPlayer(
        Match& match, const RecordingView& view, VirtualScheduler& scheduler, std::uint64_t seed);

    // One event: a click on a control the board offers, or a wait.
    void step();

private:
    Match& m_match;
    const RecordingView& m_view;
    VirtualScheduler& m_scheduler;
    std::mt19937_64 m_choices;
};

} // namespace zorbel
