// The end of a timed match on disk: with 10, 1,000 and 10,000 profiles in the players folder (both
// profiles, the records with their passes over every profile, and the high scores), and over huge
// files.

#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/EndOfGame.h"
#include "game/Game.h"
#include "headless/RecordingView.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

// A save folder with `count` profiles, "Player 0" onward, just as a timed match between the first
// two of them ends.
struct EndingMatch {
    explicit EndingMatch(int count)
    {
        if (bench.folder.path().empty())
            return;
        const SaveFolder& save = bench.game.saveFolder();
        // The game writes one profile; the others are copies of it, which spares the setup a flush
        // for each.
        writeProfile(save, "Player 0", PlayerProfile { 200, 200 });
        for (int i = 1; i < count; ++i)
            std::filesystem::copy_file(save.playersFolder() / "Player 0",
                save.playersFolder() / ("Player " + std::to_string(i)));
        bench.game.start({ false, true, "Player 0", "Player 1", "4 minutes", true, false }, 9);
        MatchState& s = bench.game.match().context().state;
        s.finalPoints1 = 54;
        s.finalPoints2 = 37;
    }

    // The seconds one end of the game takes.
    double timedEnd()
    {
        const auto start = std::chrono::steady_clock::now();
        endOfGame(bench.game.match().context(), bench.game.saveFolder(), bench.today,
            { "Player 0", "Player 1", true });
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    BenchGame bench;
};

// The end of a timed match beside the same end with ten profiles, in turn, so that both meet the
// same disk: the time is that of the first, and `x_10_profiles` how many times the second's it is.
void endOfGameWithProfiles(benchmark::State& benchState)
{
    EndingMatch many(static_cast<int>(benchState.range(0)));
    EndingMatch ten(10);
    if (!many.bench.ready(benchState) || !ten.bench.ready(benchState))
        return;
    double manySeconds = 0;
    double tenSeconds = 0;
    for (auto _ : benchState) {
        const double seconds = many.timedEnd();
        manySeconds += seconds;
        benchState.SetIterationTime(seconds);
        tenSeconds += ten.timedEnd();
    }
    if (tenSeconds > 0)
        benchState.counters["x_10_profiles"] = manySeconds / tenSeconds;
}
BENCHMARK(endOfGameWithProfiles)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
