// One whole match of four 4-minute quarters against the computer, played in virtual time by a
// random but legal human.

#include "BenchMatch.h"
#include "match/NewMatchReset.h"
#include "testing/RandomPlayer.h"

#include <benchmark/benchmark.h>

namespace zorbel {
namespace {

void wholeMatchAgainstTheComputer(benchmark::State& benchState)
{
    BenchMatch bench;
    Match& match = bench.match;
    const NewMatchChoices choices { .players = 1,
        .name1 = "Ann",
        .name2 = "Computer",
        .minutes = 4,
        .timerOn = true,
        .secondsPerTurn = 8 };
    std::uint64_t seed = 0;
    for (auto _ : benchState) {
        match.startNewMatch(choices);
        RandomPlayer player(match, bench.view, bench.scheduler, ++seed);
        while (match.state().quarter < 5)
            player.step();
    }
    benchState.counters["virtual s/match"] = benchmark::Counter(
        static_cast<double>(bench.scheduler.now()) / 1000.0 / static_cast<double>(seed));
}
BENCHMARK(wholeMatchAgainstTheComputer)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
