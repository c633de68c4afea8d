#pragma once

#include "save/FileSystem.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace zorbel {

// A file system held in memory and gone with it, for a save folder whose files nobody keeps (a
// replay played again to check it): nothing reaches the disk, so nothing waits on a flush. Only
// files and folders stand in it, and a lock is always had.
class MemoryFileSystem final : public FileSystem {
public:
    // Starts with the folder and every folder on the way to it.
    explicit MemoryFileSystem(const std::filesystem::path& folder);

    Entry look(const std::filesystem::path& path) const override;
    FileRead read(const std::filesystem::path& path, std::size_t limit) const override;
    std::optional<std::vector<std::string>> list(
        const std::filesystem::path& folder) const override;
    bool makeFolder(const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> writeBeside(const std::filesystem::path& file,
        std::string_view prefix, std::string_view bytes) override;
    bool link(const std::filesystem::path& existing, const std::filesystem::path& name) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;
    bool syncFolder(const std::filesystem::path& folder) override;
    LockRequest lock(const std::filesystem::path& file) override;

private:
    // A file's bytes, shared by its names; they never change once written.
    using Bytes = std::shared_ptr<const std::string>;
    // A folder's files by name, and the names of its folders, which stand in `m_folders` too.
    struct Folder {
        std::map<std::string, Bytes> files;
        std::set<std::string> folders;
    };

    const Folder* folderAt(const std::filesystem::path& folder) const;
    Folder* folderAt(const std::filesystem::path& folder);
    const Bytes* fileAt(const std::filesystem::path& path) const;

    std::map<std::filesystem::path, Folder> m_folders;
    int m_written = 0; // names the new copies apart
};

} // namespace zorbel
