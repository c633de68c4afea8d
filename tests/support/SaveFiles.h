#pragma once

// Save files written and read the way the tests, benchmarks and tools set up a folder: through
// the game's own file set, never beside it.

#include "save/SaveFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

// The content of a file on the machine's file system; nothing when it is missing, cannot be read,
// or is larger than any save file.
inline std::optional<std::string> readWholeFile(const std::filesystem::path& path)
{
    FileRead file = realFileSystem().read(path, largestSaveFile);
    if (!file.read())
        return std::nullopt;
    return std::move(file.bytes);
}

// Puts the bytes in place of the file on the machine's file system, whole or not at all.
inline bool replaceFile(const std::filesystem::path& path, std::string_view bytes)
{
    FileSet files(realFileSystem(), path.parent_path() / ".unfinished", path.parent_path());
    return files.prepare(path, bytes) && files.putInPlace().inPlace();
}

inline bool writeSaveFile(
    const SaveFolder& saveFolder, const std::filesystem::path& file, std::string_view bytes)
{
    FileSet files = saveFolder.fileSet();
    return files.prepare(file, bytes) && files.putInPlace().inPlace();
}

inline bool writeProfile(
    const SaveFolder& saveFolder, std::string_view name, const PlayerProfile& profile)
{
    const auto file = saveFolder.profileFile(name);
    return file && writeSaveFile(saveFolder, *file, formatProfile(profile));
}

inline bool writeSetup(const SaveFolder& saveFolder, const SavedSetup& setup)
{
    return writeSaveFile(saveFolder, saveFolder.setupFile(), formatSetup(setup));
}

inline bool writeHighScores(const SaveFolder& saveFolder, const HighScoreTable& table)
{
    return writeSaveFile(saveFolder, saveFolder.highFile(), formatScoreTable(table));
}

inline bool writeRecords(const SaveFolder& saveFolder, const RecordTable& table)
{
    return writeSaveFile(saveFolder, saveFolder.recordsFile(), formatScoreTable(table));
}

} // namespace zorbel
