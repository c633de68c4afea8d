// A replay's size, and the time to show its last turn at once: a match of four 4-minute quarters
// played at a person's pace, between two players and against the computer, and one of random
// clicks as fast as the board takes them. And the runner's check of a whole match's replay beside
// the runner's own empty start.

#include "BenchGame.h"
#include "PacedReplay.h"
#include "core/TemporaryFolder.h"
#include "game/ReplayPlayback.h"
#include "headless/ReplayCheck.h"
#include "headless/ScriptRunner.h"
#include "testing/RandomPlayer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace zorbel {
namespace {

// A whole match of random clicks, the most a replay holds.
std::string randomClicksReplay()
{
    GameOfItsOwn own(7);
    Game& game = own.game;
    game.start({ false, true, "Ann", "Bob", "4 minutes", true, false }, 10);
    RandomPlayer player(game.match(), own.view, own.scheduler, 7);
    while (!game.lastReplay())
        player.step();
    return *game.lastReplay();
}

// The moment of the last click: the last turn a player took.
Millis lastClick(const Replay& replay)
{
    return replay.length() - replay.lastWait;
}

void seekToTheLastTurn(benchmark::State& state, const std::string& text)
{
    const Replay replay = *readReplay("bench.zs", text).replay;
    RecordingView board;
    for (auto _ : state) {
        // From a position past it, as a player drags the slider back: played from the start.
        ReplayPlayback playback(replay);
        playback.showOn(&board);
        playback.seek(lastClick(replay));
        benchmark::DoNotOptimize(playback.position());
    }
    state.counters["replay bytes"] = static_cast<double>(text.size());
    state.counters["clicks"] = static_cast<double>(replay.clicks.size());
    state.counters["draws"] = static_cast<double>(replay.draws.size());
}

void twoPlayersAtAPersonsPace(benchmark::State& state)
{
    static const std::string replay = pacedReplay(2, 4, 3);
    seekToTheLastTurn(state, replay);
}
BENCHMARK(twoPlayersAtAPersonsPace)->Unit(benchmark::kMillisecond);

void againstTheComputerAtAPersonsPace(benchmark::State& state)
{
    static const std::string replay = pacedReplay(1, 4, 3);
    seekToTheLastTurn(state, replay);
}
BENCHMARK(againstTheComputerAtAPersonsPace)->Unit(benchmark::kMillisecond);

void randomClicksAsFastAsTheBoardTakesThem(benchmark::State& state)
{
    static const std::string replay = randomClicksReplay();
    seekToTheLastTurn(state, replay);
}
BENCHMARK(randomClicksAsFastAsTheBoardTakesThem)->Unit(benchmark::kMillisecond);

// What `zorbel-headless` does with an empty script: a fresh save folder, the game's start-up on
// it, and nothing more.
void emptyStart()
{
    const TemporaryFolder folder("zorbel-bench");
    std::ostringstream out;
    ScriptRunner runner({ .programFolder = folder.path(), .seed = 1, .today = {} }, out);
    std::istringstream script;
    runner.run(script, out);
}

// `zorbel-headless --replay` on a 4 x 4-minute match between two players, beside an empty start
// in turn: the time is the check's, and `x_empty_start` how many times the start's it is.
void checkAWholeMatchsReplay(benchmark::State& state)
{
    const TemporaryFolder folder("zorbel-bench");
    const auto file = folder.path() / "match.zs";
    std::ofstream(file, std::ios::binary) << pacedReplay(2, 4, 3);
    double checkSeconds = 0;
    double startSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] {
            const ReplayCheck check = checkReplay(file, realFileSystem());
            if (check.refusal)
                state.SkipWithError(check.refusal->c_str());
        });
        checkSeconds += seconds;
        state.SetIterationTime(seconds);
        startSeconds += secondsOf(emptyStart);
    }
    if (startSeconds > 0)
        state.counters["x_empty_start"] = checkSeconds / startSeconds;
}
BENCHMARK(checkAWholeMatchsReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
