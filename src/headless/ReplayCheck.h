#pragma once

#include "save/FileSystem.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorbel {

// What checking a replay found: the final state it reaches, or the one sentence that refuses it.
struct ReplayCheck {
    std::optional<std::string> refusal;
    std::vector<std::pair<std::string, std::string>> finalState;
};

// Plays the replay from the start in virtual time on a save folder of its own held in memory, so
// that nothing is written, and compares the final scores and statistics it records with those it
// reaches. The file is read as every save file is: a regular file, no larger than any replay the
// game keeps.
ReplayCheck checkReplay(const std::filesystem::path& file, const FileSystem& fileSystem);

} // namespace zorbel
