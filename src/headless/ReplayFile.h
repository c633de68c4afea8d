#pragma once

#include "save/FileSystem.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zorbel {

// The text of a replay file, or the sentence that refuses it.
struct ReplayFileText {
    std::optional<std::string> text;
    std::string refusal;
};

// Reads a replay as every save file is read: a regular file, no larger than any replay the game
// keeps.
ReplayFileText readReplayFile(const std::filesystem::path& file, const FileSystem& fileSystem);

} // namespace zorbel
