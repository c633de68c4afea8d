#include "game/ReplayList.h"

#include "game/ReplayPlayback.h"
#include "save/ReplayFiles.h"

#include <algorithm>
#include <array>

namespace zorbel {

namespace {
ReadReplay readKeptFile(const std::string& shown, const FileRead& read)
{
    switch (read.result) {
    case FileRead::Result::missing:
        return { std::nullopt, "The replay " + shown + " is no longer there." };
    case FileRead::Result::unreadable:
        return { std::nullopt, "The replay " + shown + " cannot be read." };
    case FileRead::Result::tooLarge:
        return { std::nullopt, "The file " + shown + " is larger than any replay the game keeps." };
    case FileRead::Result::read:
        break;
    }
    return readReplay(shown, read.bytes);
}

KeptReplay readKeptReplay(const SaveFolder& saveFolder, const std::string& fileName)
{
    const FileRead read
        = saveFolder.fileSystem().read(saveFolder.replaysFolder() / fileName, largestReplayFile);
    ReadReplay replay = readKeptFile(saveFolder.shown(saveFolder.replaysFolder() / fileName), read);
    return { fileName, std::move(replay.replay), std::move(replay.refusal),
        keptStamp(fileName, read.bytes) };
}

int finalCounter(const Replay& replay, Control label)
{
    const auto found
        = std::ranges::find(replay.finalCounters, label, &std::pair<Control, int>::first);
    return found == replay.finalCounters.end() ? 0 : found->second;
}

// A side's goals and behinds on each of the four quarters' rows of its score panel, and its
// points, which the last row carries as a running total.
struct ScorePanel {
    std::array<Control, 4> goals;
    std::array<Control, 4> behinds;
    Control points;
};
constexpr ScorePanel panel1 { { Control::g1a, Control::g1b, Control::g1c, Control::g1 },
    { Control::b1a, Control::b1b, Control::b1c, Control::b1 }, Control::t1 };
constexpr ScorePanel panel2 { { Control::g2a, Control::g2b, Control::g2c, Control::g2 },
    { Control::b2a, Control::b2b, Control::b2c, Control::b2 }, Control::t2 };

std::string teamScore(const Replay& replay, const ScorePanel& panel)
{
    int goals = 0;
    int behinds = 0;
    for (std::size_t quarter = 0; quarter < panel.goals.size(); ++quarter) {
        goals += finalCounter(replay, panel.goals[quarter]);
        behinds += finalCounter(replay, panel.behinds[quarter]);
    }
    return std::to_string(goals) + "." + std::to_string(behinds) + " ("
        + std::to_string(finalCounter(replay, panel.points)) + ")";
}
} // namespace

std::string KeptReplay::keptAt() const
{
    if (!stamp)
        return {};
    // "2026-12-14 06-09-09" to the minute, written as a time.
    std::string minute = stamp->substr(0, 16);
    minute[13] = ':';
    return minute;
}

std::string KeptReplay::players() const
{
    if (!replay)
        return fileName;
    return replay->setup.name1 + " v " + replay->setup.name2;
}

std::string KeptReplay::finalScore() const
{
    if (!replay)
        return {};
    return teamScore(*replay, panel1) + " to " + teamScore(*replay, panel2);
}

std::string KeptReplay::quarterLength() const
{
    if (!replay)
        return {};
    const int minutes = replay->setup.minutes;
    return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

std::vector<KeptReplay> keptReplayList(const SaveFolder& saveFolder)
{
    std::vector<KeptReplay> list;
    for (const std::string& fileName : keptReplays(saveFolder))
        list.push_back(readKeptReplay(saveFolder, fileName));
    return list;
}

std::optional<std::string> replayRefusal(const SaveFolder& saveFolder, KeptReplay& kept)
{
    kept = readKeptReplay(saveFolder, kept.fileName);
    if (!kept.replay)
        return kept.refusal;
    return replayMismatch(
        saveFolder.shown(saveFolder.replaysFolder() / kept.fileName), *kept.replay);
}

} // namespace zorbel
