#include "save/SetRecord.h"

#include "save/FileSet.h"
#include "save/PlayerName.h"
#include "save/TextLines.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace zorbel {

namespace {
constexpr std::string_view firstLine = "Zorbel unfinished save 2";
// A record written before the old content's mark was kept.
constexpr std::string_view firstLineWithoutOldMarks = "Zorbel unfinished save 1";
constexpr std::string_view fileKey = "file ";
constexpr std::string_view preparedKey = "prepared ";
constexpr std::string_view keptKey = "kept ";
constexpr std::string_view oldKey = "old ";
constexpr std::string_view newKey = "new ";
constexpr std::string_view setFolders[] = { "Players", "Game" };
// The letters and digits that stand for the six X of a temporary name.
constexpr std::size_t temporaryNameEnding = 6;

bool isDigitsFrom(std::string_view text, char lowest)
{
    return !text.empty() && text.front() >= lowest
        && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// "Players/Ann" or "Game/High": a file of the players' or the game's folder, written plainly, and
// never one of the game's own hidden files.
bool isSetFile(std::string_view folder, std::string_view name)
{
    if (std::ranges::find(setFolders, folder) == std::end(setFolders) || playerNameProblem(name))
        return false;
    return folder == "Players" || !name.starts_with('.');
}

bool isTemporaryName(std::string_view name)
{
    if (!isTemporaryFile(name) || name.size() != temporaryPrefix.size() + temporaryNameEnding)
        return false;
    return std::ranges::all_of(name.substr(temporaryPrefix.size()),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// "Set aside/Players/Ann", or "Set aside/Players/Ann (2)" and so on: where a garbled file's bytes
// are kept for good.
bool isSetAsideName(std::string_view relative, std::string_view file)
{
    const std::string place = std::string(setAsideFolder) + "/" + std::string(file);
    if (!relative.starts_with(place))
        return false;
    const std::string_view number = relative.substr(place.size());
    return number.empty()
        || (number.starts_with(" (") && number.ends_with(")")
            && isDigitsFrom(number.substr(2, number.size() - 3), '2'));
}

// The names of one change, checked against each other before any becomes a path.
struct ChangeNames {
    std::string_view file;
    std::string_view prepared;
    std::optional<std::string_view> kept;

    bool madeByTheGame() const
    {
        const auto slash = file.find('/');
        if (slash == std::string_view::npos)
            return false;
        const std::string_view folder = file.substr(0, slash);
        const std::string besideFile = std::string(folder) + "/";
        if (!isSetFile(folder, file.substr(slash + 1)) || !prepared.starts_with(besideFile)
            || !isTemporaryName(prepared.substr(besideFile.size())))
            return false;
        return !kept || *kept == std::string(prepared) + std::string(keptSuffix)
            || isSetAsideName(*kept, file);
    }
};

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

std::string formatMark(const ContentMark& mark)
{
    char digest[17] {};
    std::to_chars(digest, digest + 16, mark.digest, 16);
    return std::to_string(mark.size) + " " + digest;
}

// The record's lines, taken one by one by their keys.
class RecordLines {
public:
    explicit RecordLines(std::vector<std::string> lines)
        : m_lines(std::move(lines))
    {
    }

    bool atEnd() const { return m_next == m_lines.size(); }

    // What follows the key on the next line, which is then taken; nothing when it has another key.
    std::optional<std::string_view> take(std::string_view key)
    {
        if (atEnd() || !m_lines[m_next].starts_with(key))
            return std::nullopt;
        return std::string_view(m_lines[m_next++]).substr(key.size());
    }

private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 1;
};

std::optional<RecordedChange> takeChange(
    RecordLines& lines, bool withOldMarks, const std::filesystem::path& saveRoot)
{
    const auto file = lines.take(fileKey);
    const auto prepared = lines.take(preparedKey);
    if (!file || !prepared)
        return std::nullopt;
    const ChangeNames names { *file, *prepared, lines.take(keptKey) };
    const auto oldMark = lines.take(oldKey);
    const auto newMark = lines.take(newKey);
    RecordedChange change;
    if (oldMark)
        change.oldContent = parseMark(*oldMark);
    const bool oldMarkAsKept = withOldMarks
        ? change.oldContent.has_value() == names.kept.has_value()
        : !oldMark.has_value();
    const auto newContent = newMark ? parseMark(*newMark) : std::nullopt;
    if (!names.madeByTheGame() || !oldMarkAsKept || !newContent)
        return std::nullopt;
    change.file = saveRoot / names.file;
    change.prepared = saveRoot / names.prepared;
    if (names.kept)
        change.kept = saveRoot / *names.kept;
    change.newContent = *newContent;
    return change;
}

bool namesEachOnce(const std::vector<RecordedChange>& changes)
{
    std::set<std::filesystem::path> names;
    std::size_t count = 0;
    for (const RecordedChange& change : changes) {
        names.insert({ change.file, change.prepared });
        count += 2;
        if (change.kept) {
            names.insert(*change.kept);
            ++count;
        }
    }
    return names.size() == count;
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
        if (change.oldContent)
            lines.push_back(std::string(oldKey) + formatMark(*change.oldContent));
        lines.push_back(std::string(newKey) + formatMark(change.newContent));
    }
    return joinLines(lines);
}

std::optional<std::vector<RecordedChange>> parseSetRecord(
    std::string_view bytes, const std::filesystem::path& saveRoot)
{
    std::vector<std::string> split = splitLines(bytes);
    if (split.empty() || (split.front() != firstLine && split.front() != firstLineWithoutOldMarks))
        return std::nullopt;
    const bool withOldMarks = split.front() == firstLine;
    RecordLines lines(std::move(split));
    std::vector<RecordedChange> changes;
    while (!lines.atEnd()) {
        auto change = takeChange(lines, withOldMarks, saveRoot);
        if (!change)
            return std::nullopt;
        changes.push_back(std::move(*change));
    }
    if (changes.empty() || !namesEachOnce(changes))
        return std::nullopt;
    return changes;
}

} // namespace zorbel
