#pragma once

#include "computer/Computer.h"
#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "headless/RecordingView.h"
#include "match/Match.h"
#include "testing/RecordingHost.h"

namespace zorbel {

// A match on a recording board in virtual time, its draws from a fixed seed, started up.
struct BenchMatch {
    BenchMatch() { match.startUp(); }

    VirtualScheduler scheduler;
    SeededRandom random { 1, SeededRandom::Reseeding::Never };
    RecordingView view;
    RecordingHost host;
    Computer computer;
    Match match { scheduler, random, view, host, computer };
};

} // namespace zorbel
