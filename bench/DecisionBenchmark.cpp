// How long the computer takes to choose its kick at each strength, over every square and every
// roll (a decision must stay well under a millisecond), and the strong computer's one solve of
// the positions' worths, made on its first decision.

#include "BenchMatch.h"
#include "PositionValuesProbe.h"
#include "computer/ComputerPlan.h"

#include <benchmark/benchmark.h>

namespace zorbel {
namespace {

void decision(benchmark::State& benchState, ComputerStrength strength)
{
    BenchMatch bench;
    MatchContext& match = bench.match.context();
    MatchState& s = match.state;
    s.humanPlayers = 1;
    s.player = 2;
    PositionValues::solved();
    const auto squares = playingSquares();
    std::size_t turn = 0;
    for (auto _ : benchState) {
        // Every square in turn, with every roll of the two dice but 0 and 0.
        const std::size_t roll = turn / squares.size() % 48 + 1;
        const int first = static_cast<int>(roll / 7);
        const int second = static_cast<int>(roll % 7);
        match.placeBall(squares[turn % squares.size()]);
        match.setCounter(Control::die1, first);
        match.setCounter(Control::die2, second);
        s.firstLegSteps = first;
        s.secondLegSteps = second;
        s.secondDie = second;
        s.thinkTimeMs = 0;
        computerPlan::plan(match, strength);
        benchmark::DoNotOptimize(s.firstDirection);
        ++turn;
    }
}
BENCHMARK_CAPTURE(decision, Easy, ComputerStrength::easy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decision, Classic, ComputerStrength::classic)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decision, Strong, ComputerStrength::strong)->Unit(benchmark::kMicrosecond);

void solveThePositionsWorths(benchmark::State& benchState)
{
    for (auto _ : benchState)
        benchmark::DoNotOptimize(PositionValuesProbe::rounds(PositionValuesProbe::solve()));
}
BENCHMARK(solveThePositionsWorths)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
