// The time to weigh every kick of a whole match's replay, four 4-minute quarters against the
// computer at a person's pace: each kick against the best the dice allowed, in points and in the
// chance to win, the chart's points and the costliest kicks. Nothing is written on the way.

#include "PacedReplay.h"
#include "computer/PositionValues.h"
#include "game/MatchAnalysis.h"

#include <benchmark/benchmark.h>

namespace zorbel {
namespace {

void analyseAWholeMatch(benchmark::State& state)
{
    static const Replay replay = *readReplay("bench.zs", pacedReplay(1, 4, 3)).replay;
    // The worths of the positions are solved once for the game, before any analysis.
    PositionValues::solved();
    std::size_t kicks = 0;
    for (auto _ : state) {
        const MatchAnalysis analysis = analyseMatch(replay);
        kicks = analysis.kicks.size();
        benchmark::DoNotOptimize(analysis.chances.data());
    }
    state.counters["kicks"] = static_cast<double>(kicks);
}
BENCHMARK(analyseAWholeMatch)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
