// The end of a timed match on disk: with 1,000 profiles in the players folder (both profiles, the
// records with their passes over every profile, and the high scores), and over huge files.

#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/EndOfGame.h"
#include "game/Game.h"
#include "headless/RecordingView.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include <sys/resource.h>

namespace zorbel {
namespace {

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

void endOfGameWithAThousandProfiles(benchmark::State& benchState)
{
    BenchGame bench;
    if (!bench.ready(benchState))
        return;
    Game& game = bench.game;
    const FixedDate& today = bench.today;
    for (int i = 0; i < 1000; ++i)
        writeProfile(
            game.saveFolder(), "Player " + std::to_string(i), PlayerProfile { 200, 200 + i % 300 });
    game.start({ false, true, "Player 1", "Player 2", "4 minutes", true, false }, 9);
    MatchContext& match = game.match().context();
    match.state.finalPoints1 = 54;
    match.state.finalPoints2 = 37;
    const StartedMatch started { "Player 1", "Player 2", true };

    for (auto _ : benchState)
        endOfGame(match, game.saveFolder(), today, started);
}
BENCHMARK(endOfGameWithAThousandProfiles)->Unit(benchmark::kMillisecond);

// A profile and the high-score table each a 1 GiB file (sparse, so the disk holds none of it): the
// end of the game reads no more than a save file's worth of either, sets both aside and goes on.
// Prints the peak memory of the whole run, which stays that of a small program.
void endOfGameOverOneGibibyteFiles(benchmark::State& benchState)
{
    BenchGame bench;
    if (!bench.ready(benchState))
        return;
    Game& game = bench.game;
    const FixedDate& today = bench.today;
    game.start({ false, true, "Ann", "Bob", "4 minutes", true, false }, 9);
    MatchContext& match = game.match().context();
    const StartedMatch started { "Ann", "Bob", true };
    const SaveFolder& save = game.saveFolder();

    for (auto _ : benchState) {
        benchState.PauseTiming();
        std::filesystem::remove_all(save.root() / "Set aside");
        for (const auto& huge : { save.playersFolder() / "Ann", save.highFile() })
            std::filesystem::resize_file(huge, std::uintmax_t { 1 } << 30);
        benchState.ResumeTiming();
        endOfGame(match, save, today, started);
    }
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    benchState.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(endOfGameOverOneGibibyteFiles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
