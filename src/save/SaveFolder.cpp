#include "save/SaveFolder.h"

namespace zorbel {

SaveFolder::SaveFolder(const std::filesystem::path& programFolder)
    : m_root(programFolder / "Save")
{
}

std::optional<std::filesystem::path> SaveFolder::file(std::string_view relative) const
{
    const std::filesystem::path path(relative);
    if (relative.empty() || path.has_root_path())
        return std::nullopt;
    for (const auto& part : path) {
        if (part == "..")
            return std::nullopt;
    }
    return m_root / path;
}

} // namespace zorbel
