#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// A file's content in brief, enough to tell a set's new copy from the file it replaces.
struct ContentMark {
    std::size_t size = 0;
    std::uint64_t digest = 0;

    static ContentMark of(std::string_view bytes);
    bool operator==(const ContentMark&) const = default;
};

// One file of a set whose files go in together, as the set's record keeps it.
struct RecordedChange {
    std::filesystem::path file;
    std::filesystem::path prepared; // the new copy, until it is renamed into place
    // The old file's second name while the new one goes in; none when there was no old file.
    std::optional<std::filesystem::path> kept;
    // What the old file held. A record written before the mark was kept has none, and then the
    // kept copy tells.
    std::optional<ContentMark> oldContent;
    ContentMark newContent;

    bool operator==(const RecordedChange&) const = default;
};

// The record written and flushed before the first file of a set goes in, so that a start after a
// crash can finish the set or put every old file back. Paths are kept relative to the save
// folder, so the record reads the same wherever the folder stands.
std::string formatSetRecord(
    const std::vector<RecordedChange>& changes, const std::filesystem::path& saveRoot);
// Nothing for a record the game did not write. Every name in it must be one the game makes for
// its set: a file of the players' or the game's folder, its new copy under one of the game's
// temporary names beside it, and its old copy beside it under the new copy's name or kept aside
// under the set-aside folder; no name twice. A record naming anything else is never acted on.
std::optional<std::vector<RecordedChange>> parseSetRecord(
    std::string_view bytes, const std::filesystem::path& saveRoot);

} // namespace zorbel
