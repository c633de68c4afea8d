#include "save/ReplayFiles.h"

#include "save/PlayerName.h"
#include "save/TextLines.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <tuple>

namespace zorbel {

namespace {
constexpr std::string_view replayExtension = ".zs";
// Characters of a name kept in a file name: with the stamp and the extension the name stays
// under the longest file name even when every character takes four bytes.
constexpr std::size_t longestNameInFileName = 24;

bool keptAsItIs(char32_t point)
{
    if (point < 0x80) {
        const auto ascii = static_cast<char>(point);
        return (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z')
            || (ascii >= '0' && ascii <= '9') || ascii == ' ' || ascii == '-' || ascii == '_';
    }
    return !isHidden(point);
}

void appendUtf8(std::string& text, char32_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::string nameInFileName(std::string_view name)
{
    // Bytes that are not UTF-8 are taken one by one, each as a character to replace.
    std::vector<char32_t> points;
    if (const auto decoded = decodeUtf8(name))
        points = *decoded;
    else
        points.assign(name.size(), U'_');
    if (points.size() > longestNameInFileName)
        points.resize(longestNameInFileName);
    std::string shown;
    for (char32_t point : points)
        appendUtf8(shown, keptAsItIs(point) ? point : U'_');
    return shown.empty() ? "_" : shown;
}

// "2026-12-14 06-09-09": the shape of the stamp a replay's file name begins with and its text
// records, in an order that sorts as the times it stands for.
constexpr std::string_view stampShape = "0000-00-00 00-00-00";
// The second line of a replay the game keeps, before its stamp.
constexpr std::string_view keptLinePrefix = "# kept ";
// How many names "NAME.zs", "NAME (2).zs", ... a replay may take.
constexpr int copiesTried = 100;

bool isStamp(std::string_view text)
{
    if (text.size() != stampShape.size())
        return false;
    for (std::size_t i = 0; i < stampShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (stampShape[i] == '0' ? !digit : text[i] != stampShape[i])
            return false;
    }
    return true;
}

std::optional<std::string> stampOfName(std::string_view fileName)
{
    const std::string_view stamp = fileName.substr(0, stampShape.size());
    if (!isStamp(stamp) || fileName.size() == stamp.size() || fileName[stamp.size()] != ' ')
        return std::nullopt;
    return std::string(stamp);
}

// A player's name as `nameInFileName` leaves it.
bool isNameInFileName(std::string_view name)
{
    const auto points = decodeUtf8(name);
    return points && !points->empty() && points->size() <= longestNameInFileName
        && std::ranges::all_of(*points, keptAsItIs);
}

// Which copy of its match a name the game makes stands for: 1 for "STAMP Ann v Bob.zs", 2 for
// "STAMP Ann v Bob (2).zs"; nothing for any other name.
std::optional<int> copyOfGameName(std::string_view fileName)
{
    if (!stampOfName(fileName) || !fileName.ends_with(replayExtension))
        return std::nullopt;
    std::string_view players = fileName.substr(stampShape.size() + 1);
    players.remove_suffix(replayExtension.size());
    int copy = 1;
    // A name never holds a bracket, so one at the end is the copy's number.
    if (players.ends_with(')')) {
        const std::size_t open = players.rfind(" (");
        if (open == std::string_view::npos)
            return std::nullopt;
        const std::string_view number = players.substr(open + 2, players.size() - open - 3);
        std::from_chars(number.data(), number.data() + number.size(), copy);
        if (copy < 2 || copy > copiesTried || std::to_string(copy) != number)
            return std::nullopt;
        players = players.substr(0, open);
    }
    // A name may hold " v " itself: any way of parting the two names will do.
    for (std::size_t at = players.find(" v "); at != std::string_view::npos;
         at = players.find(" v ", at + 1)) {
        if (isNameInFileName(players.substr(0, at)) && isNameInFileName(players.substr(at + 3)))
            return copy;
    }
    return std::nullopt;
}

// The replay with the stamp its name begins with recorded on its second line.
std::string withKeptStamp(std::string_view fileName, std::string_view text)
{
    std::string kept(text);
    const auto stamp = stampOfName(fileName);
    if (stamp && replayShape(text) == ReplayShape::whole)
        kept.insert(text.find('\n') + 1, std::string(keptLinePrefix) + *stamp + "\r\n");
    return kept;
}

// The name itself, or "NAME (2).zs" and so on: a name already taken, or one that cannot be looked
// at, is never written over.
std::optional<std::string> freeName(const SaveFolder& saveFolder, std::string_view fileName)
{
    const std::string stem(fileName.substr(0, fileName.size() - replayExtension.size()));
    for (int copy = 1; copy <= copiesTried; ++copy) {
        std::string name = copy == 1
            ? std::string(fileName)
            : stem + " (" + std::to_string(copy) + ")" + std::string(replayExtension);
        if (saveFolder.fileSystem().look(saveFolder.replaysFolder() / name) == Entry::missing)
            return name;
    }
    return std::nullopt;
}

// A file of the replays folder as keeping and listing see it.
struct FolderEntry {
    std::string fileName;
    std::optional<std::string> stamp; // when it was kept
    int copy = 1;
    bool gameReplay = false; // a name the game makes over a whole replay: one that may be removed
};

FolderEntry lookAt(const SaveFolder& saveFolder, std::string fileName)
{
    // Read within the bound, so that a file larger than any replay is never read whole.
    const FileRead read
        = saveFolder.fileSystem().read(saveFolder.replaysFolder() / fileName, largestReplayFile);
    const auto copy = copyOfGameName(fileName);
    FolderEntry entry { {}, keptStamp(fileName, read.bytes), copy.value_or(1),
        copy && read.read() && replayShape(read.bytes) == ReplayShape::whole };
    entry.fileName = std::move(fileName);
    return entry;
}

// Every replay in the folder, newest first: by the time it was kept, a later copy of a match
// before an earlier one, then by name; those with no time last.
std::vector<FolderEntry> replaysInFolder(const SaveFolder& saveFolder)
{
    std::vector<FolderEntry> entries;
    for (std::string& name : saveFolder.fileSystem()
                                 .list(saveFolder.replaysFolder())
                                 .value_or(std::vector<std::string> {})) {
        if (name.ends_with(replayExtension) && !isTemporaryFile(name))
            entries.push_back(lookAt(saveFolder, std::move(name)));
    }
    std::ranges::sort(entries, std::greater<> {},
        [](const FolderEntry& entry) { return std::tie(entry.stamp, entry.copy, entry.fileName); });
    return entries;
}

void removeOldestReplays(const SaveFolder& saveFolder, const std::string& justKept)
{
    std::size_t kept = 1; // the one just kept, whatever its time: a clock set back must not lose it
    for (const FolderEntry& entry : replaysInFolder(saveFolder)) {
        if (!entry.gameReplay || entry.fileName == justKept)
            continue;
        if (kept < replaysKept)
            ++kept;
        else
            saveFolder.fileSystem().remove(saveFolder.replaysFolder() / entry.fileName);
    }
}
} // namespace

ReplayShape replayShape(std::string_view text)
{
    const std::vector<std::string> lines = splitLines(text);
    if (lines.empty() || !lines.front().starts_with(replayFormatPrefix))
        return ReplayShape::notAReplay;
    if (lines.front() != replayFormatLine && lines.front() != firstReplayFormatLine)
        return ReplayShape::otherFormat;
    if (!text.ends_with("\n") || lines.back() != replayEndLine)
        return ReplayShape::cutShort;
    return ReplayShape::whole;
}

std::string replayFileName(std::string_view stamp, std::string_view name1, std::string_view name2)
{
    return nameInFileName(stamp) + " " + nameInFileName(name1) + " v " + nameInFileName(name2)
        + std::string(replayExtension);
}

std::optional<std::string> keptStamp(std::string_view fileName, std::string_view text)
{
    const std::vector<std::string> lines = splitLines(text);
    if (lines.size() > 1 && lines[1].starts_with(keptLinePrefix)) {
        std::string_view stamp = std::string_view(lines[1]).substr(keptLinePrefix.size());
        while (stamp.ends_with(' '))
            stamp.remove_suffix(1);
        if (isStamp(stamp))
            return std::string(stamp);
    }
    return stampOfName(fileName);
}

std::optional<std::string> keepReplay(
    const SaveFolder& saveFolder, std::string_view fileName, std::string_view text)
{
    const std::string notKept = "The replay of this match could not be kept in "
        + saveFolder.shown(saveFolder.replaysFolder()) + ".";
    if (!saveFolder.fileSystem().makeFolder(saveFolder.replaysFolder()))
        return notKept;
    const auto name = freeName(saveFolder, fileName);
    FileSet files = saveFolder.fileSet();
    if (!name || !files.prepare(saveFolder.replaysFolder() / *name, withKeptStamp(fileName, text))
        || !files.putInPlace().inPlace())
        return notKept;
    removeOldestReplays(saveFolder, *name);
    return std::nullopt;
}

std::vector<std::string> keptReplays(const SaveFolder& saveFolder)
{
    std::vector<std::string> names;
    for (FolderEntry& entry : replaysInFolder(saveFolder))
        names.push_back(std::move(entry.fileName));
    return names;
}

} // namespace zorbel
