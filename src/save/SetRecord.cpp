#include "save/SetRecord.h"

#include "save/FileSet.h"
#include "save/TextLines.h"

#include <charconv>

namespace zorbel {

namespace {
constexpr std::string_view firstLine = "Zorbel unfinished save 1";
constexpr std::string_view fileKey = "file ";
constexpr std::string_view preparedKey = "prepared ";
constexpr std::string_view keptKey = "kept ";
constexpr std::string_view newKey = "new ";

// The path inside the save folder, or nothing when it is absolute or climbs out of it.
std::optional<std::filesystem::path> insideSaveFolder(
    std::string_view relative, const std::filesystem::path& saveRoot)
{
    const std::filesystem::path path(relative);
    if (relative.empty() || path.has_root_path())
        return std::nullopt;
    for (const auto& part : path) {
        if (part == ".." || part == ".")
            return std::nullopt;
    }
    return saveRoot / path;
}

std::optional<std::filesystem::path> temporaryInside(
    std::string_view relative, const std::filesystem::path& saveRoot)
{
    auto path = insideSaveFolder(relative, saveRoot);
    if (path && !isTemporaryFile(path->filename().string()))
        return std::nullopt;
    return path;
}

std::optional<ContentMark> parseMark(std::string_view text)
{
    ContentMark mark;
    const char* end = text.data() + text.size();
    const auto [afterSize, sizeError] = std::from_chars(text.data(), end, mark.size);
    if (sizeError != std::errc {} || afterSize == end || *afterSize != ' ')
        return std::nullopt;
    const auto [afterDigest, digestError] = std::from_chars(afterSize + 1, end, mark.digest, 16);
    if (digestError != std::errc {} || afterDigest != end)
        return std::nullopt;
    return mark;
}

std::optional<std::string_view> after(std::string_view key, std::string_view line)
{
    if (!line.starts_with(key))
        return std::nullopt;
    return line.substr(key.size());
}
} // namespace

ContentMark ContentMark::of(std::string_view bytes)
{
    // FNV-1a: a new copy and the file it replaces differ in it unless their bytes are the same.
    std::uint64_t digest = 14695981039346656037ULL;
    for (const char byte : bytes) {
        digest ^= static_cast<unsigned char>(byte);
        digest *= 1099511628211ULL;
    }
    return { bytes.size(), digest };
}

std::string formatSetRecord(
    const std::vector<RecordedChange>& changes, const std::filesystem::path& saveRoot)
{
    std::vector<std::string> lines { std::string(firstLine) };
    const auto relative = [&](const std::filesystem::path& path) {
        return path.lexically_relative(saveRoot).string();
    };
    for (const RecordedChange& change : changes) {
        lines.push_back(std::string(fileKey) + relative(change.file));
        lines.push_back(std::string(preparedKey) + relative(change.prepared));
        if (change.kept)
            lines.push_back(std::string(keptKey) + relative(*change.kept));
        char digest[17] {};
        std::to_chars(digest, digest + 16, change.newContent.digest, 16);
        lines.push_back(
            std::string(newKey) + std::to_string(change.newContent.size) + " " + digest);
    }
    return joinLines(lines);
}

std::optional<std::vector<RecordedChange>> parseSetRecord(
    std::string_view bytes, const std::filesystem::path& saveRoot)
{
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.empty() || lines.front() != firstLine)
        return std::nullopt;
    std::vector<RecordedChange> changes;
    for (std::size_t at = 1; at < lines.size();) {
        RecordedChange change;
        const auto file = after(fileKey, lines[at++]);
        if (!file || at >= lines.size())
            return std::nullopt;
        const auto prepared = after(preparedKey, lines[at++]);
        if (!prepared || at >= lines.size())
            return std::nullopt;
        const auto filePath = insideSaveFolder(*file, saveRoot);
        const auto preparedPath = temporaryInside(*prepared, saveRoot);
        if (!filePath || !preparedPath)
            return std::nullopt;
        change.file = *filePath;
        change.prepared = *preparedPath;
        if (const auto kept = after(keptKey, lines[at])) {
            change.kept = insideSaveFolder(*kept, saveRoot);
            if (!change.kept || ++at >= lines.size())
                return std::nullopt;
        }
        const auto mark = after(newKey, lines[at++]);
        const auto newContent = mark ? parseMark(*mark) : std::nullopt;
        if (!newContent)
            return std::nullopt;
        change.newContent = *newContent;
        changes.push_back(std::move(change));
    }
    if (changes.empty())
        return std::nullopt;
    return changes;
}

} // namespace zorbel
