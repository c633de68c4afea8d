#pragma once

#include "save/SaveFolder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// The largest replay the game reads: a whole match of four long quarters is a few kilobytes.
inline constexpr std::size_t largestReplayFile = 256 * 1024;
// How many replays the folder keeps; keeping one more drops the oldest.
inline constexpr std::size_t replaysKept = 50;

// The replay's file name from the time it was kept and the two players, such as
// "2026-12-14 06-09-09 Ann v Bob.zs": any character of a name that a file name may not hold, or
// that a reader cannot see, becomes "_", and a long name is cut, so no name reaches outside the
// folder or past the longest file name.
std::string replayFileName(std::string_view stamp, std::string_view name1, std::string_view name2);

// Keeps the replay in the replays folder under the name, or under "NAME (2).zs" and so on when that
// is taken, replaced as a set, and removes the oldest replays past the newest `replaysKept`.
// The sentence for the player when it could not be kept.
std::optional<std::string> keepReplay(
    const SaveFolder& saveFolder, std::string_view fileName, std::string_view text);

// The kept replays' file names, newest first.
std::vector<std::string> keptReplays(const SaveFolder& saveFolder);

} // namespace zorbel
