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
// How many of its own replays the folder keeps; keeping one more drops the oldest.
inline constexpr std::size_t replaysKept = 50;

// The first line of every replay names its format: the game writes "# Zorbel replay 2", and
// still reads format 1, whose clicks are written out in full.
inline constexpr std::string_view replayFormatPrefix = "# Zorbel replay ";
inline constexpr std::string_view replayFormatLine = "# Zorbel replay 2";
inline constexpr std::string_view firstReplayFormatLine = "# Zorbel replay 1";
// The last line of every replay: a replay without it was cut short.
inline constexpr std::string_view replayEndLine = "# end of replay";

// How a file stands as a replay by its first and last lines: what the game tells from any file
// before it reads a line of play.
enum class ReplayShape {
    notAReplay,
    otherFormat, // a replay of a format this version does not read
    cutShort,
    whole,
};
ReplayShape replayShape(std::string_view text);

// The replay's file name from the time it was kept and the two players, such as
// "2026-12-14 06-09-09 Ann v Bob.zs": any character of a name that a file name may not hold, or
// that a reader cannot see, becomes "_", and a long name is cut, so no name reaches outside the
// folder or past the longest file name.
std::string replayFileName(std::string_view stamp, std::string_view name1, std::string_view name2);

// When a replay was kept, as a stamp such as "2026-12-14 06-09-09": the time its text records on
// its second line ("# kept 2026-12-14 06-09-09", a comment to every reader of a script), else, for
// a replay kept before replays recorded it, the stamp its file name begins with; nothing for
// neither. Stamps sort in the order of the times they stand for.
std::optional<std::string> keptStamp(std::string_view fileName, std::string_view text);

// Keeps the replay in the replays folder under the name, or under "NAME (2).zs" and so on when that
// is taken, replaced as a set; a whole replay records the stamp the name begins with. Then, of the
// game's own replays (a name `replayFileName` makes, maybe with a copy's number, over a file that
// is a whole replay within `largestReplayFile`), it removes the oldest by the time they were kept
// past the newest `replaysKept`, the one just kept always among those kept. Any other file is
// never touched. The sentence for the player when the replay could not be kept.
std::optional<std::string> keepReplay(
    const SaveFolder& saveFolder, std::string_view fileName, std::string_view text);

// The file names of every replay in the folder, newest first by the time they were kept, the
// order in which `keepReplay` keeps them; files with no time last, by name.
std::vector<std::string> keptReplays(const SaveFolder& saveFolder);

} // namespace zorbel
