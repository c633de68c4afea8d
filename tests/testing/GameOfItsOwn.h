#pragma once

#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "headless/RecordingView.h"

#include <cstdint>

namespace zorbel {

// A whole game on a save folder of its own that goes with it, in virtual time on a recording
// board, its draws from a seed; started up. For playing matches to their end and their replay.
struct GameOfItsOwn {
    explicit GameOfItsOwn(std::uint64_t seed)
        : random(seed, SeededRandom::Reseeding::Never)
    {
        game.startUp();
    }

    TemporaryFolder program;
    VirtualScheduler scheduler;
    SeededRandom random;
    RecordingView view;
    FixedDate today { "13/12/2026" };
    Game game { scheduler, random, view, program.path(), today };
};

} // namespace zorbel
