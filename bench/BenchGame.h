#pragma once

#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "headless/RecordingView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace zorbel {

// A game on a save folder of its own, in virtual time.
struct BenchGame {
    BenchGame()
    {
        if (!folder.path().empty())
            game.startUp();
    }

    // False, with the benchmark skipped, when there is no folder to play in.
    bool ready(benchmark::State& benchState) const
    {
        if (folder.path().empty())
            benchState.SkipWithError("no temporary folder");
        return !folder.path().empty();
    }

    TemporaryFolder folder { "zorbel-bench" };
    VirtualScheduler scheduler;
    SeededRandom random { 1, SeededRandom::Reseeding::Never };
    RecordingView view;
    FixedDate today { "13/12/2026" };
    Game game { scheduler, random, view, folder.path(), today };
};

// Puts `count` profiles in the players folder, "Player 0" onward. The game writes the first; the
// others are copies of it, which spares the setup a flush for each.
inline void writeProfiles(const SaveFolder& save, int count)
{
    writeProfile(save, "Player 0", PlayerProfile { 200, 200 });
    for (int i = 1; i < count; ++i)
        std::filesystem::copy_file(save.playersFolder() / "Player 0",
            save.playersFolder() / ("Player " + std::to_string(i)));
}

// The seconds `run` takes.
template <typename Run> double secondsOf(Run run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace zorbel
