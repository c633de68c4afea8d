/*
 * Reads a replay within the size limit and turns each kind of failure into a sentence naming the
 * file.
 */
#include "headless/ReplayFile.h"

#include "save/ReplayFiles.h"

namespace zorbel {

ReplayFileText readReplayFile(const std::filesystem::path& file, const FileSystem& fileSystem)
{
    const std::string shown = file.string();
    FileRead read = fileSystem.read(file, largestReplayFile);
    switch (read.result) {
    case FileRead::Result::missing:
        return { std::nullopt, "There is no replay " + shown + "." };
    case FileRead::Result::unreadable:
        return { std::nullopt, "The replay " + shown + " cannot be read." };
    case FileRead::Result::tooLarge:
        return { std::nullopt, "The file " + shown + " is larger than any replay the game keeps." };
    case FileRead::Result::read:
        break;
    }
    // Only a successful read gets here. An empty file still gives a text, though an empty one.
    return { std::move(read.bytes), {} };
}

} // namespace zorbel
