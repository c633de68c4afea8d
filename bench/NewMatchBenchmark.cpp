// A new match started as the runner's `new` starts it, the New Game form filled in and Start
// pressed, with 10, 1,000 and 10,000 profiles in the players folder.

#include "BenchGame.h"
#include "game/NewGameForm.h"

namespace zorbel {
namespace {

// A game on a save folder with `count` profiles, "Player 0" onward.
struct GameWithProfiles {
    explicit GameWithProfiles(int count)
    {
        if (!bench.folder.path().empty())
            writeProfiles(bench.game.saveFolder(), count);
    }

    // The seconds one start of a timed match between the first two players takes, as the runner
    // makes it: the form opened and filled in, then Start.
    double timedStart()
    {
        return secondsOf([this] {
            NewGameMemory memory;
            NewGameForm form(bench.game.saveFolder(), memory, 10);
            form.open(std::nullopt);
            form.activate();
            form.click(NewGameBox::play2);
            form.typeName(1, "Player 0");
            form.typeName(2, "Player 1");
            form.typeMinutes("4 minutes");
            form.click(NewGameBox::timeon);
            benchmark::DoNotOptimize(
                bench.game.start(form.startChoices(), form.secondsPerTurn()).started());
        });
    }

    BenchGame bench;
};

// The start beside the same start with ten profiles, in turn, so that both meet the same disk: the
// time is that of the first, and `x_10_profiles` how many times the second's it is.
void newMatchWithProfiles(benchmark::State& benchState)
{
    GameWithProfiles many(static_cast<int>(benchState.range(0)));
    GameWithProfiles ten(10);
    if (!many.bench.ready(benchState) || !ten.bench.ready(benchState))
        return;
    double manySeconds = 0;
    double tenSeconds = 0;
    for (auto _ : benchState) {
        const double seconds = many.timedStart();
        manySeconds += seconds;
        benchState.SetIterationTime(seconds);
        tenSeconds += ten.timedStart();
    }
    if (tenSeconds > 0)
        benchState.counters["x_10_profiles"] = manySeconds / tenSeconds;
}
BENCHMARK(newMatchWithProfiles)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
