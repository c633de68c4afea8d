// Guards replays: a whole match recorded as it is played replays to exactly the same final state,
// and a replay that is not whole, not this format or not its match is refused in one sentence.

#include "FilesUnder.h"
#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "game/MatchRecorder.h"
#include "game/ReplayList.h"
#include "game/ReplayPlayback.h"
#include "game/ReplayRests.h"
#include "headless/ReplayCheck.h"
#include "headless/ScriptRunner.h"
#include "headless/StateLines.h"
#include "save/ReplayFiles.h"
#include "save/TextLines.h"
#include "testing/GameOfItsOwn.h"
#include "testing/RandomPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <tuple>

namespace zorbel {
namespace {

using StateLines = std::vector<std::pair<std::string, std::string>>;

// Time enough after the end for every celebration, pause and sound of the match to be over.
constexpr int settleMs = 60000;

struct PlayedMatch {
    std::string replay;
    StateLines settled; // the state once the match has settled after its end
};

SavedSetup setupFor(int players, int minutes, bool timerOn)
{
    return { players == 1, players == 2, "Ann", players == 1 ? "Computer" : "Bob",
        std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes"), timerOn, !timerOn };
}

// A whole match played by random but legal players on a game of its own, the computer at the
// strength given.
PlayedMatch playRandomMatch(int players, int minutes, bool timerOn, std::uint64_t seed,
    ComputerStrength computer = defaultComputerStrength)
{
    GameOfItsOwn own(seed);
    Game& game = own.game;
    EXPECT_TRUE(game.chooseComputerStrength(computer));
    EXPECT_TRUE(
        game.start(setupFor(players, minutes, timerOn), 6 + static_cast<int>(seed % 5)).started());
    RandomPlayer player(game.match(), own.view, own.scheduler, seed);
    constexpr int stepLimit = 400000;
    for (int steps = 0; !game.lastReplay() && steps < stepLimit; ++steps)
        player.step();
    if (!game.lastReplay())
        return {};
    own.scheduler.advance(settleMs);
    return { *game.lastReplay(),
        boardStateLines(game.match(), game.computer(), own.view, own.scheduler.now()) };
}

// The replay played by the runner on a folder of its own, then left to settle as the match was.
StateLines replayAndSettle(const std::string& replay)
{
    TemporaryFolder program;
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner({ program.path(), 1, "13/12/2026" }, out);
    std::istringstream script(replay + "wait " + std::to_string(settleMs) + "\n");
    EXPECT_EQ(runner.run(script, err), 0) << err.str();
    return runner.stateLines();
}

StateLines withoutNow(StateLines lines)
{
    std::erase_if(lines, [](const auto& line) { return line.first == "now"; });
    return lines;
}

int matchesToPlay()
{
    // A longer run by hand: ZORBEL_REPLAY_MATCHES=2000.
    if (const char* count = std::getenv("ZORBEL_REPLAY_MATCHES"))
        return std::max(1, std::atoi(count));
    return 16;
}

TEST(Replay, EveryRandomWholeMatchReplaysToTheSameFinalState)
{
    const int matches = matchesToPlay();
    const auto began = std::chrono::steady_clock::now();
    std::size_t largest = 0;
    for (int game = 0; game < matches; ++game) {
        const int players = 1 + game % 2;
        const bool timerOn = (game / 2) % 2 == 0;
        const int minutes = 1 + (game / 4) % 4;
        const auto seed = static_cast<std::uint64_t>(game + 1);
        // Against one player the computer takes each strength in turn.
        const ComputerStrength computer = players == 1
            ? computerStrengths[(game / 2) % computerStrengths.size()]
            : defaultComputerStrength;
        SCOPED_TRACE(::testing::Message()
            << players << " players, " << minutes << " minutes, timer " << (timerOn ? "on" : "off")
            << ", the computer " << strengthName(computer) << ", seed " << seed);
        const PlayedMatch played = playRandomMatch(players, minutes, timerOn, seed, computer);
        ASSERT_FALSE(played.replay.empty()) << "the match never ended";
        ASSERT_EQ(withoutNow(replayAndSettle(played.replay)), withoutNow(played.settled));
        // The game's own player, the replays window's, reaches it too.
        const ReadReplay read = readReplay("match.zs", played.replay);
        ASSERT_TRUE(read.replay) << read.refusal;
        ASSERT_EQ(replayMismatch("match.zs", *read.replay), std::nullopt);
        largest = std::max(largest, played.replay.size());
    }
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began);
    std::cout << matches << " matches recorded and replayed in " << took.count()
              << " s; the largest replay " << largest << " bytes\n";
}

// A 4 x 4-minute match between two players, recorded and checked from its file.
TEST(Replay, AFourQuarterFourMinuteMatchChecksFromItsFile)
{
    const PlayedMatch played = playRandomMatch(2, 4, true, 7);
    ASSERT_FALSE(played.replay.empty());
    TemporaryFolder folder;
    const auto file = folder.path() / "match.zs";
    std::ofstream(file, std::ios::binary) << played.replay;

    const auto began = std::chrono::steady_clock::now();
    const ReplayCheck check = checkReplay(file, realFileSystem());
    const auto took
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began);
    ASSERT_FALSE(check.refusal) << *check.refusal;
    std::cout << "a 4 x 4-minute replay of random clicks: " << played.replay.size()
              << " bytes, checked in " << took.count() << " ms\n";
    // The final scores it prints are the match's own.
    for (const std::string name : { "t1", "t2", "statot1", "statot2", "FormEnd.open" }) {
        const auto found
            = std::ranges::find(check.finalState, name, &StateLines::value_type::first);
        const auto original
            = std::ranges::find(played.settled, name, &StateLines::value_type::first);
        ASSERT_NE(found, check.finalState.end());
        EXPECT_EQ(found->second, original->second) << name;
    }
}

// A check plays into a save folder in memory: it needs no folder on the disk, and so still checks
// where none can be made.
TEST(Replay, ACheckWritesNoFolderOnTheDisk)
{
    const PlayedMatch played = playRandomMatch(2, 1, true, 3);
    TemporaryFolder folder;
    const auto file = folder.path() / "match.zs";
    std::ofstream(file, std::ios::binary) << played.replay;
    const char* const temporary = std::getenv("TMPDIR");
    const std::string kept = temporary ? temporary : "";
    ::setenv("TMPDIR", (folder.path() / "missing").c_str(), 1);
    const ReplayCheck check = checkReplay(file, realFileSystem());
    if (temporary)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_FALSE(check.refusal) << *check.refusal;
    EXPECT_EQ(testing::filesUnder(folder.path()), std::vector<std::string> { "match.zs" });
}

// A match starts from what the one before it left in its working state and its timers; its replay
// says so and starts there too, whether the match before ended and settled or was cut short.
TEST(Replay, EveryMatchOfAGameReplaysNotOnlyTheFirst)
{
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        GameOfItsOwn own(seed);
        RandomPlayer player(own.game.match(), own.view, own.scheduler, seed);
        for (int match = 0; match < 6; ++match) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", match " << match);
            const int players = 1 + static_cast<int>((match + seed) % 2);
            const auto previous = own.game.lastReplay();
            ASSERT_TRUE(own.game.start(setupFor(players, 1, match % 3 != 0), 8).started());
            while (own.game.lastReplay() == previous)
                player.step();
            own.scheduler.advance(static_cast<Millis>(seed * 700 * match));
            const ReadReplay read = readReplay("match.zs", *own.game.lastReplay());
            ASSERT_TRUE(read.replay) << read.refusal;
            EXPECT_EQ(replayMismatch("match.zs", *read.replay), std::nullopt);
            TemporaryFolder folder;
            std::ostringstream out;
            std::ostringstream err;
            ScriptRunner runner({ folder.path(), 1, "13/12/2026" }, out);
            std::istringstream script(*own.game.lastReplay());
            EXPECT_EQ(runner.run(script, err), 0) << err.str();
            EXPECT_FALSE(runner.drawsLeft());
        }
        // A match cut short by a new one leaves its turn half played.
        ASSERT_TRUE(own.game.start(setupFor(1, 1, true), 8).started());
        for (int step = 0; step < 300; ++step)
            player.step();
        const auto previous = own.game.lastReplay();
        ASSERT_TRUE(own.game.start(setupFor(2, 1, true), 8).started());
        while (own.game.lastReplay() == previous)
            player.step();
        const ReadReplay read = readReplay("match.zs", *own.game.lastReplay());
        ASSERT_TRUE(read.replay) << read.refusal;
        EXPECT_EQ(replayMismatch("match.zs", *read.replay), std::nullopt)
            << "after a match cut short";
    }
}

// A match left waiting for a roll, nothing of it due, for longer than a replay may wait or last:
// the replay the game keeps reads back and plays to the match's end, in the replays window, in the
// headless checker and as a script.
TEST(Replay, AMatchLeftWaitingForARollForDaysReplaysToItsEnd)
{
    constexpr Millis hour = 60 * 60 * 1000;
    struct Case {
        const char* name;
        int players;
        std::vector<Millis> rests; // each before a roll, in turn
    };
    const Case cases[] = {
        { "two players, a day and a half before a roll", 2, { 36 * hour } },
        { "against the computer, twenty hours before a roll twice", 1, { 20 * hour, 20 * hour } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOfItsOwn own(5);
        ASSERT_TRUE(own.game.start(setupFor(c.players, 1, true), 8).started());
        RandomPlayer player(own.game.match(), own.view, own.scheduler, 5);
        const RecordingView::ControlState& roll = own.view.control(Control::roll);
        std::size_t rested = 0;
        for (int steps = 0; !own.game.lastReplay() && steps < 400000; ++steps) {
            if (rested < c.rests.size() && roll.enabled && roll.visible && !own.scheduler.nextDue())
                own.scheduler.advance(c.rests[rested++]);
            player.step();
        }
        ASSERT_TRUE(own.game.lastReplay()) << "the match never ended";
        ASSERT_EQ(rested, c.rests.size());
        const Millis playedFor = own.scheduler.now();
        own.scheduler.advance(settleMs);
        const StateLines settled
            = boardStateLines(own.game.match(), own.game.computer(), own.view, own.scheduler.now());

        const SaveFolder& save = own.game.saveFolder();
        std::vector<KeptReplay> kept = keptReplayList(save);
        ASSERT_EQ(kept.size(), 1u);
        ASSERT_TRUE(kept.front().replay) << kept.front().refusal;
        EXPECT_EQ(replayRefusal(save, kept.front()), std::nullopt);
        const ReplayCheck check
            = checkReplay(save.replaysFolder() / kept.front().fileName, realFileSystem());
        EXPECT_FALSE(check.refusal) << *check.refusal;
        EXPECT_EQ(withoutNow(replayAndSettle(*own.game.lastReplay())), withoutNow(settled));
        // Each rest shows as no longer than the longest kept.
        Millis cut = 0;
        for (const Millis rest : c.rests)
            cut += rest - longestRestKept;
        EXPECT_LE(kept.front().replay->length(), playedFor - cut);
    }
}

// What a board shows of every control.
std::vector<std::tuple<std::string, bool, bool, int, int>> controlsOf(const KeptBoard& board)
{
    std::vector<std::tuple<std::string, bool, bool, int, int>> controls;
    for (int i = 0; i < controlCount; ++i) {
        const KeptBoard::ControlState& shown = board.control(static_cast<Control>(i));
        controls.emplace_back(shown.text, shown.visible, shown.enabled, shown.x, shown.y);
    }
    return controls;
}

TEST(Replay, ReadsBackAsItWasWrittenAndPlaysToTheBoardTheMatchLeft)
{
    for (int game = 0; game < 4; ++game) {
        const int players = 1 + game % 2;
        SCOPED_TRACE(::testing::Message() << players << " players, seed " << game + 20);
        GameOfItsOwn own(game + 20);
        Game& original = own.game;
        const RecordingView& played = own.view;
        ASSERT_TRUE(original.start(setupFor(players, 1, game < 2), 8).started());
        RandomPlayer player(original.match(), own.view, own.scheduler, game + 20);
        while (!original.lastReplay())
            player.step();

        const ReadReplay read = readReplay("match.zs", *original.lastReplay());
        ASSERT_TRUE(read.replay) << read.refusal;
        EXPECT_EQ(formatReplay(*read.replay), *original.lastReplay());
        ReplayPlayback playback(*read.replay);
        RecordingView shown;
        playback.showOn(&shown);
        playback.playOn(read.replay->length());
        EXPECT_TRUE(playback.reachedItsEnd());
        EXPECT_EQ(playback.match().state(), original.match().state());
        EXPECT_EQ(controlsOf(shown), controlsOf(played));
    }
}

TEST(Replay, AnyPositionShowsAtOnceWhatPlayingOnToItShows)
{
    const PlayedMatch played = playRandomMatch(1, 2, true, 31);
    const auto replay = readReplay("match.zs", played.replay).replay;
    ASSERT_TRUE(replay);
    std::mt19937_64 steps(31);
    ReplayPlayback playingOn(*replay);
    RecordingView playedOn;
    playingOn.showOn(&playedOn);
    // Seeking forward from the start, and back from the end.
    ReplayPlayback seeking(*replay);
    seeking.seek(replay->length());
    for (int stop = 0; stop < 12 && !playingOn.atEnd(); ++stop) {
        while (playingOn.position() < (stop + 1) * replay->length() / 12 && !playingOn.atEnd())
            playingOn.playOn(1 + static_cast<Millis>(steps() % 3000));
        SCOPED_TRACE(::testing::Message() << "at " << playingOn.position() << " ms");
        RecordingView seekedOn;
        seeking.showOn(&seekedOn);
        seeking.seek(playingOn.position());
        ASSERT_EQ(seeking.position(), playingOn.position());
        EXPECT_EQ(seeking.match().state(), playingOn.match().state());
        EXPECT_EQ(controlsOf(seekedOn), controlsOf(playedOn));
        for (const Notice notice : allNotices)
            EXPECT_EQ(seekedOn.isOpen(notice), playedOn.isOpen(notice)) << noticeName(notice);
        EXPECT_EQ(seekedOn.soundCount(), 0) << "a seek plays no sound";
        seeking.showOn(nullptr);
    }
}

TEST(Replay, NextTurnStopsWhereTheNextKicksBallComesToRest)
{
    const PlayedMatch played = playRandomMatch(2, 1, false, 41);
    const auto replay = readReplay("match.zs", played.replay).replay;
    ASSERT_TRUE(replay);
    ReplayPlayback stepping(*replay);
    ReplayPlayback byTheMillisecond(*replay);
    for (int turn = 0; turn < 6; ++turn) {
        stepping.stepToNextTurn();
        bool flew = false;
        while (!byTheMillisecond.atEnd()) {
            byTheMillisecond.playOn(1);
            const bool flying = byTheMillisecond.match().timers().flightTimer.running();
            if (flew && !flying)
                break;
            flew = flew || flying;
        }
        EXPECT_EQ(stepping.position(), byTheMillisecond.position()) << "turn " << turn;
    }
    while (!stepping.atEnd())
        stepping.stepToNextTurn();
    EXPECT_TRUE(stepping.reachedItsEnd());
}

TEST(Replay, AReplayThatIsNotWholeOrNotItsMatchIsRefusedInOneSentence)
{
    const PlayedMatch played = playRandomMatch(1, 1, true, 11);
    ASSERT_FALSE(played.replay.empty());
    const std::string& good = played.replay;
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The final score of player 1, edited upwards by one point.
    const auto scoreAt = good.find("expect t1 ") + 10;
    const auto scoreEnd = good.find('\r', scoreAt);
    const std::string editedScore = good.substr(0, scoreAt)
        + std::to_string(std::stoi(good.substr(scoreAt, scoreEnd - scoreAt)) + 1)
        + good.substr(scoreEnd);

    // The last draw of the last `rng` line left out.
    const auto drawsEnd = good.find("\r\nclicks ");
    const std::string oneDrawTooFew
        = good.substr(0, good.rfind(' ', drawsEnd)) + good.substr(drawsEnd);
    // Every `rng` line left out: the centre bounce's draws tie for ever if nothing breaks the tie.
    std::string noDraws;
    for (const std::string& line : splitLines(good)) {
        if (!line.starts_with("rng "))
            noDraws += line + "\r\n";
    }

    struct Case {
        const char* name;
        std::string bytes;
        std::string refusalStart;
    };
    const Case cases[] = {
        { "garbled: a click on no control", replaced("\r\nclicks ", "\r\nclicks 5nowhere "),
            "The replay match.zs is garbled at line " },
        { "garbled: noise in place of a draw", replaced("rng ", "rng x"),
            "The replay match.zs is garbled at line " },
        { "a final score that the match does not reach", editedScore,
            "The replay match.zs does not reproduce its match." },
        { "a draw the match never made", replaced("\r\nclicks ", " 1\r\nclicks "),
            "The replay match.zs does not reproduce its match." },
        { "a click the board did not take", replaced("\r\nclicks ", "\r\nclicks 0k "),
            "The replay match.zs does not reproduce its match." },
        { "one draw too few", oneDrawTooFew, "The replay match.zs does not reproduce its match." },
        { "no draws at all, the bounce drawing for ever", noDraws,
            "The replay match.zs does not reproduce its match." },
        { "a draw out of its range at the bounce", replaced("rng ", "rng 99 "),
            "The replay match.zs does not reproduce its match." },
        { "a wait longer than a day", replaced("\r\nclicks ", "\r\nclicks 9223372036854775807b "),
            "The replay match.zs is garbled at line " },
        { "waits that add up to more than a day",
            replaced("\r\nclicks ", "\r\nclicks 86400000b 86400000r "),
            "The replay match.zs is garbled: it lasts longer than any match." },
        { "a final score larger than any match's", replaced("expect t1 ", "expect t1 2147483647"),
            "The replay match.zs is garbled at line " },
        { "no final scores", good.substr(0, good.find("expect die1")) + "# end of replay\r\n",
            "The replay match.zs is not whole." },
        { "cut short in the middle", good.substr(0, good.size() / 2),
            "The replay match.zs is cut short." },
        { "cut short in its last line", good.substr(0, good.size() - 5),
            "The replay match.zs is cut short." },
        { "oversized", good + std::string(largestReplayFile, '#'),
            "The file match.zs is larger than any replay the game keeps." },
        { "another format", replaced(std::string(replayFormatLine), "# Zorbel replay 3"),
            "The replay match.zs is in format 3, which this version of Zorbel does not play." },
        { "not a replay at all", "new 2 Ann Bob 1 on\r\n",
            "The file match.zs is not a Zorbel replay." },
        { "empty", "", "The file match.zs is not a Zorbel replay." },
    };
    // The sentences name the file as it was given: a plain name, in the folder the test works in.
    TemporaryFolder folder;
    struct WorkingFolder {
        std::filesystem::path previous = std::filesystem::current_path();
        ~WorkingFolder() { std::filesystem::current_path(previous); }
    } restored;
    std::filesystem::current_path(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream("match.zs", std::ios::binary | std::ios::trunc) << c.bytes;
        const ReplayCheck check = checkReplay("match.zs", realFileSystem());
        ASSERT_TRUE(check.refusal);
        EXPECT_TRUE(check.refusal->starts_with(c.refusalStart)) << *check.refusal;
        EXPECT_EQ(check.refusal->find('\n'), std::string::npos) << *check.refusal;
        EXPECT_TRUE(check.refusal->ends_with(".")) << *check.refusal;
        EXPECT_TRUE(check.finalState.empty());
    }
    // Only a regular file is read: a folder under the name is never taken for one.
    std::filesystem::create_directory("folder.zs");
    EXPECT_EQ(
        checkReplay("folder.zs", realFileSystem()).refusal, "The replay folder.zs cannot be read.");
    EXPECT_EQ(
        checkReplay("missing.zs", realFileSystem()).refusal, "There is no replay missing.zs.");
}

} // namespace
} // namespace zorbel
