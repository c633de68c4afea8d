// One whole match of four 4-minute quarters against the computer, played in virtual time by a
// random but legal human.

#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "headless/RandomPlayer.h"
#include "match/Match.h"
#include "match/RecordingHost.h"
#include "match/RecordingView.h"
#include "setup/NewMatchReset.h"

#include <benchmark/benchmark.h>

namespace zorbel {
namespace {

void wholeMatchAgainstTheComputer(benchmark::State& benchState)
{
    VirtualScheduler scheduler;
    SeededRandom random(1, SeededRandom::Reseeding::Never);
    RecordingView view;
    RecordingHost host;
    Match match(scheduler, random, view, host);
    match.startUp();
    const NewMatchChoices choices { .players = 1,
        .name1 = "Ann",
        .name2 = "Computer",
        .minutes = 4,
        .timerOn = true,
        .secondsPerTurn = 8 };
    std::uint64_t seed = 0;
    for (auto _ : benchState) {
        match.startNewMatch(choices);
        RandomPlayer player(match, view, scheduler, ++seed);
        while (match.state().quarter < 5)
            player.step();
    }
    benchState.counters["virtual s/match"] = benchmark::Counter(
        static_cast<double>(scheduler.now()) / 1000.0 / static_cast<double>(seed));
}
BENCHMARK(wholeMatchAgainstTheComputer)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
