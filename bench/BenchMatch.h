#pragma once

#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "match/Match.h"
#include "match/RecordingHost.h"
#include "match/RecordingView.h"

namespace zorbel {

// A match on a recording board in virtual time, its draws from a fixed seed, started up.
struct BenchMatch {
    BenchMatch() { match.startUp(); }

    VirtualScheduler scheduler;
    SeededRandom random { 1, SeededRandom::Reseeding::Never };
    RecordingView view;
    RecordingHost host;
    Match match { scheduler, random, view, host };
};

} // namespace zorbel
