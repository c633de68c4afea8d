#pragma once

#include "save/FileSystem.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace zorbel::testing {

// A file system in memory that keeps apart what has reached the disk and what has not, so that a
// test can fail any call or stop the program at any call and see what a start then finds. Written
// data reaches the disk when the file is flushed (every new file is, as it is written); a folder's
// entries (new names, renames, removals) when the folder is flushed. Folders themselves are made
// at once and for good.
class SimulatedFileSystem final : public FileSystem {
public:
    enum class Fault {
        failOnce, // the call fails, and the ones after it run
        failFromThenOn, // the call and every one after it fail
        // the call fails, and every rename after it: old files cannot be put back by name
        failRenamesFromThenOn,
        crash, // the program stops before the call: nothing more reaches the disk
    };

    SimulatedFileSystem();

    // The fault strikes the `call`-th call from now, counting from 1; calls() counts them.
    void strike(int call, Fault fault);
    void noFault();
    int calls() const { return m_calls; }
    // The program starts again after a crash: only what reached the disk is left, and no fault.
    void restart();

    // Something other than a file or folder under the name, as a link or a pipe would be.
    void putOther(const std::filesystem::path& path);
    // Every file under the folder with its bytes, by path relative to it.
    std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder) const;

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
    struct FileNode {
        int id;
    };
    struct FolderNode { };
    struct OtherNode { };
    using Node = std::variant<FileNode, FolderNode, OtherNode>;
    using Folder = std::map<std::string, Node>;
    using Folders = std::map<std::filesystem::path, Folder>;

    // Whether the call may run: false when it fails or the program has stopped.
    bool runs(bool renaming = false) const;
    const Node* find(const std::filesystem::path& path) const;
    Folder* folderOf(const std::filesystem::path& path);

    Folders m_folders; // as the program sees them
    Folders m_flushedFolders; // as they stand on the disk
    std::map<int, std::string> m_contents;
    int m_nextFile = 0;
    int m_nextName = 0;

    mutable int m_calls = 0;
    int m_faultCall = 0;
    Fault m_fault = Fault::failOnce;
    mutable bool m_stopped = false;
};

} // namespace zorbel::testing
