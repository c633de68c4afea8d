#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// The largest save file the game reads: a valid one is a few hundred bytes, and anything larger
// counts as garbled rather than being read into memory.
inline constexpr std::size_t largestSaveFile = 64 * 1024;

// What stands under a name, as the system reports it. Only the system's own "no such file" makes
// a name missing: a look that fails any other way must never pass for one, or a fresh file would
// be put over a file the game merely could not see.
enum class Entry {
    missing,
    file, // a regular file
    folder,
    other, // a link, a pipe, a device: never a save file, and never followed
    unreadable, // the look itself failed
};

// What reading a save file found. A file that cannot be read is not an empty one: the game must
// leave it exactly as it is.
struct FileRead {
    enum class Result { read, missing, unreadable, tooLarge };
    Result result = Result::missing;
    std::string bytes; // what was read, when it was

    bool read() const { return result == Result::read; }
};

// A name in a folder with what stands under it.
struct ListedEntry {
    std::string name;
    Entry kind = Entry::missing;
};

// A lock held on a file for as long as this lives.
class HeldLock {
public:
    virtual ~HeldLock() = default;
};

// What asking for a lock found.
struct LockRequest {
    enum class Result { taken, heldElsewhere, failed };
    Result result = Result::failed;
    std::unique_ptr<HeldLock> lock;
};

// Every file operation the save folder makes, behind one interface, so that tests can make any of
// them fail or stop the program between any two of them.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual Entry look(const std::filesystem::path& path) const = 0;
    // The bytes of a regular file of at most `limit` bytes. Anything else that stands under the
    // name (a folder, a link, a pipe, a device) is never opened and counts as unreadable.
    virtual FileRead read(const std::filesystem::path& path, std::size_t limit) const = 0;
    // `read` of a name the folder's listing called a regular file: what stands under it is found
    // on opening it, without a look first, and anything but a regular file is still refused.
    virtual FileRead readListedFile(const std::filesystem::path& path, std::size_t limit) const;
    // The names in the folder; nothing when it cannot be listed.
    virtual std::optional<std::vector<std::string>> list(
        const std::filesystem::path& folder) const = 0;
    // The names in the folder, each with what `look` would find under it; nothing when the folder
    // cannot be listed. A look at each name unless the system's listing already tells.
    virtual std::optional<std::vector<ListedEntry>> listEntries(
        const std::filesystem::path& folder) const;
    // Makes the folder; true when it is made or a folder already stands there.
    virtual bool makeFolder(const std::filesystem::path& folder) = 0;
    // A new file beside `file`, named with the prefix, holding the bytes flushed to the disk: the
    // file's next content. Its path, or nothing.
    virtual std::optional<std::filesystem::path> writeBeside(
        const std::filesystem::path& file, std::string_view prefix, std::string_view bytes)
        = 0;
    // A second name for an existing file; fails when something stands under the name already.
    virtual bool link(const std::filesystem::path& existing, const std::filesystem::path& name) = 0;
    // Puts `from` in the place of `to`, replacing what stands there, in one step.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool remove(const std::filesystem::path& path) = 0;
    // Flushes the folder's entries, so that a power cut leaves the files renamed into it in place.
    virtual bool syncFolder(const std::filesystem::path& folder) = 0;
    // An advisory lock on the file, made when missing, held until the lock is dropped or the
    // program ends however it ends.
    virtual LockRequest lock(const std::filesystem::path& file) = 0;
};

// The machine's own file system.
class RealFileSystem final : public FileSystem {
public:
    Entry look(const std::filesystem::path& path) const override;
    FileRead read(const std::filesystem::path& path, std::size_t limit) const override;
    FileRead readListedFile(const std::filesystem::path& path, std::size_t limit) const override;
    std::optional<std::vector<std::string>> list(
        const std::filesystem::path& folder) const override;
    // The kinds as the folder's listing reports them, with a look only where it cannot tell.
    std::optional<std::vector<ListedEntry>> listEntries(
        const std::filesystem::path& folder) const override;
    bool makeFolder(const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> writeBeside(const std::filesystem::path& file,
        std::string_view prefix, std::string_view bytes) override;
    bool link(const std::filesystem::path& existing, const std::filesystem::path& name) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;
    bool syncFolder(const std::filesystem::path& folder) override;
    LockRequest lock(const std::filesystem::path& file) override;
};

RealFileSystem& realFileSystem();

} // namespace zorbel
