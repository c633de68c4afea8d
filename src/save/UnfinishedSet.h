#pragma once

#include "save/FileSystem.h"

#include <filesystem>
#include <set>

namespace zorbel {

// What a start found of a set of files that a crash or a failure left unfinished.
struct SettledSet {
    enum class Result {
        none, // no set was unfinished
        settled, // the set is wholly new or wholly old again, and its record is gone
        unsettled, // the set could not be settled: its record stays for the next start
        unreadable, // the record could not be read, so nothing it may name can be touched
        garbled, // the record is not one the game wrote
    };
    Result result = Result::none;
    // The names the unsettled set still needs, which no cleaning may remove.
    std::set<std::filesystem::path> stillNeeded;
};

// Reads the record a set of files leaves while its files go in, finishes the set when every new
// copy is there (the usual case after a crash) or else puts every old file back, and then drops
// the record. Run before anything else touches the save folder.
SettledSet settleUnfinishedSet(FileSystem& fileSystem, const std::filesystem::path& record,
    const std::filesystem::path& saveRoot);

} // namespace zorbel
