#include "save/ReplayFiles.h"

#include "save/PlayerName.h"

#include <algorithm>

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

bool isReplay(const std::string& fileName)
{
    return fileName.ends_with(replayExtension) && !isTemporaryFile(fileName);
}
} // namespace

std::string replayFileName(std::string_view stamp, std::string_view name1, std::string_view name2)
{
    return nameInFileName(stamp) + " " + nameInFileName(name1) + " v " + nameInFileName(name2)
        + std::string(replayExtension);
}

std::optional<std::string> keepReplay(
    const SaveFolder& saveFolder, std::string_view fileName, std::string_view text)
{
    const std::string notKept = "The replay of this match could not be kept in "
        + saveFolder.shown(saveFolder.replaysFolder()) + ".";
    FileSystem& fileSystem = saveFolder.fileSystem();
    if (!fileSystem.makeFolder(saveFolder.replaysFolder()))
        return notKept;

    // A name already taken, or one that cannot be looked at, is never written over.
    const std::string stem(fileName.substr(0, fileName.size() - replayExtension.size()));
    std::optional<std::filesystem::path> free;
    constexpr int namesTried = 100;
    for (int number = 1; number <= namesTried && !free; ++number) {
        const std::string name = number == 1
            ? std::string(fileName)
            : stem + " (" + std::to_string(number) + ")" + std::string(replayExtension);
        const auto path = saveFolder.replaysFolder() / name;
        if (fileSystem.look(path) == Entry::missing)
            free = path;
    }
    FileSet files = saveFolder.fileSet();
    if (!free || !files.prepare(*free, text) || !files.putInPlace().inPlace())
        return notKept;

    // Names start with the time they were kept, so the first in order are the oldest.
    std::vector<std::string> kept = keptReplays(saveFolder);
    for (std::size_t i = replaysKept; i < kept.size(); ++i) {
        const auto path = saveFolder.replaysFolder() / kept[i];
        if (fileSystem.look(path) == Entry::file)
            fileSystem.remove(path);
    }
    return std::nullopt;
}

std::vector<std::string> keptReplays(const SaveFolder& saveFolder)
{
    std::vector<std::string> names;
    for (std::string& name : saveFolder.fileSystem()
                                 .list(saveFolder.replaysFolder())
                                 .value_or(std::vector<std::string> {})) {
        if (isReplay(name))
            names.push_back(std::move(name));
    }
    std::ranges::sort(names, std::greater<> {});
    return names;
}

} // namespace zorbel
