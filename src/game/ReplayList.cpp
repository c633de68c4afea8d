#include "game/ReplayList.h"

#include "game/ReplayPlayback.h"
#include "save/ReplayFiles.h"

#include <algorithm>

namespace zorbel {

namespace {
// The stamp a kept replay's name begins with: "2026-12-14 06-09-09".
constexpr std::size_t stampLength = 19;

KeptReplay readKeptReplay(const SaveFolder& saveFolder, const std::string& fileName)
{
    const std::string shown = saveFolder.shown(saveFolder.replaysFolder() / fileName);
    const FileRead read
        = saveFolder.fileSystem().read(saveFolder.replaysFolder() / fileName, largestReplayFile);
    switch (read.result) {
    case FileRead::Result::missing:
        return { fileName, std::nullopt, "The replay " + shown + " is no longer there." };
    case FileRead::Result::unreadable:
        return { fileName, std::nullopt, "The replay " + shown + " cannot be read." };
    case FileRead::Result::tooLarge:
        return { fileName, std::nullopt,
            "The file " + shown + " is larger than any replay the game keeps." };
    case FileRead::Result::read:
        break;
    }
    ReadReplay replay = readReplay(shown, read.bytes);
    return { fileName, std::move(replay.replay), std::move(replay.refusal) };
}

int finalCounter(const Replay& replay, Control label)
{
    const auto found
        = std::ranges::find(replay.finalCounters, label, &std::pair<Control, int>::first);
    return found == replay.finalCounters.end() ? 0 : found->second;
}

std::string teamScore(const Replay& replay, Control goals, Control behinds, Control points)
{
    return std::to_string(finalCounter(replay, goals)) + "."
        + std::to_string(finalCounter(replay, behinds)) + " ("
        + std::to_string(finalCounter(replay, points)) + ")";
}
} // namespace

std::string KeptReplay::keptAt() const
{
    if (fileName.size() < stampLength)
        return {};
    std::string stamp = fileName.substr(0, stampLength - 3);
    stamp[13] = ':';
    return stamp;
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
    return teamScore(*replay, Control::g1, Control::b1, Control::t1) + " to "
        + teamScore(*replay, Control::g2, Control::b2, Control::t2);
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
