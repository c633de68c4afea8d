// The end of a timed match on disk: with 10, 1,000 and 10,000 profiles in the players folder (both
// profiles, the records with their passes over every profile, and the high scores), and over huge
// files.

#include "BenchGame.h"
#include "game/EndOfGame.h"

#include <filesystem>

#include <sys/resource.h>

namespace zorbel {
namespace {

// A save folder with `count` profiles, "Player 0" onward, just as a timed match between the first
// two of them ends.
struct EndingMatch {
    explicit EndingMatch(int count)
    {
        if (bench.folder.path().empty())
            return;
        writeProfiles(bench.game.saveFolder(), count);
        bench.game.start({ false, true, "Player 0", "Player 1", "4 minutes", true, false }, 9);
        MatchState& s = bench.game.match().context().state;
        s.finalPoints1 = 54;
        s.finalPoints2 = 37;
    }

    // The seconds one end of the game takes.
    double timedEnd()
    {
        return secondsOf([this] {
            endOfGame(bench.game.match().context(), bench.game.saveFolder(), bench.today,
                { "Player 0", "Player 1", true });
        });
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
