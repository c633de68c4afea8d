#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zorbel {

// The game's save folder, `Save/` inside the program's folder: everything that touches files is
// given one, so a test can give it a temporary folder.
class SaveFolder {
public:
    explicit SaveFolder(const std::filesystem::path& programFolder);

    const std::filesystem::path& root() const { return m_root; }

    // The file at `relative` (such as "Game/High") inside the save folder; nothing when the path is
    // absolute or climbs out of the folder.
    std::optional<std::filesystem::path> file(std::string_view relative) const;

private:
    std::filesystem::path m_root;
};

} // namespace zorbel
