#pragma once

#include "save/FileSystem.h"

#include <filesystem>
#include <optional>
#include <set>

namespace zorbel {

// What a start found of a set of files that a crash or a failure left unfinished.
struct SettledSet {
    enum class Result {
        none, // no set was unfinished
        settled, // the set is wholly new or wholly old again, and its record is gone
        unsettled, // the set could not be settled: its record stays for the next start
        unreadable, // the record could not be read, so nothing it may name can be touched
        garbled, // the record is not one the game wrote, so nothing it names is touched
    };
    // What stopped an unsettled set, at `stoppedAt`.
    enum class Stop {
        unseen, // the file, or a folder on the way to it, could not be looked at or read
        foreignContent, // the file holds neither what it held before the set nor what it wrote
        oldCopyGone, // the file's old content, needed to put it back, is no longer kept
        notChanged, // the file could not be renamed, removed or flushed
    };
    Result result = Result::none;
    Stop stop = Stop::unseen;
    std::optional<std::filesystem::path> stoppedAt = std::nullopt;
    // The names the unsettled set still needs, which no cleaning may remove.
    std::set<std::filesystem::path> stillNeeded = {};
    // Where a garbled record was kept for the player, when it could be moved out of the way.
    std::optional<std::filesystem::path> recordSetAsideIn = std::nullopt;
};

// Reads the record a set of files leaves while its files go in, finishes the set when every new
// copy is there (the usual case after a crash) or else puts every old file back, and then drops
// the record. It acts only on what it sees for certain: a look or read that fails, or a file that
// holds what the set never wrote nor found, stops it with the record and every copy as they are.
// A record naming anything but the game's own files of its set, or reaching them through a link,
// is never acted on. Run before anything else touches the save folder.
SettledSet settleUnfinishedSet(FileSystem& fileSystem, const std::filesystem::path& record,
    const std::filesystem::path& saveRoot);

} // namespace zorbel
