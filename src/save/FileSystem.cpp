#include "save/FileSystem.h"

#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbel {

namespace {
bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes the descriptor however the reading ends.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

bool missingByTheSystem(int error)
{
    // ENOTDIR: a folder on the way is missing (a file stands where it should be).
    return error == ENOENT || error == ENOTDIR;
}

// Calls `onEntry` with every entry of the folder but "." and ".."; false when the folder cannot
// be listed to its end.
template <typename OnEntry> bool eachEntry(const std::filesystem::path& folder, OnEntry onEntry)
{
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return false;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory);
        if (!entry)
            break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            onEntry(*entry);
    }
    const bool listed = errno == 0;
    ::closedir(directory);
    return listed;
}

// What a listing's known type is, as a look (which never follows a link) would find it.
Entry kindOf(unsigned char type)
{
    if (type == DT_REG)
        return Entry::file;
    return type == DT_DIR ? Entry::folder : Entry::other;
}

class DescriptorLock final : public HeldLock {
public:
    explicit DescriptorLock(int descriptor)
        : m_descriptor(descriptor)
    {
    }

private:
    Descriptor m_descriptor;
};
} // namespace

Entry RealFileSystem::look(const std::filesystem::path& path) const
{
    struct stat status { };
    if (::lstat(path.c_str(), &status) != 0)
        return missingByTheSystem(errno) ? Entry::missing : Entry::unreadable;
    if (S_ISREG(status.st_mode))
        return Entry::file;
    return S_ISDIR(status.st_mode) ? Entry::folder : Entry::other;
}

FileRead RealFileSystem::read(const std::filesystem::path& path, std::size_t limit) const
{
    switch (look(path)) {
    case Entry::file:
        return readListedFile(path, limit);
    case Entry::missing:
        return { FileRead::Result::missing, {} };
    default: // never opened, so that a device or a pipe cannot answer the opening
        return { FileRead::Result::unreadable, {} };
    }
}

FileRead RealFileSystem::readListedFile(const std::filesystem::path& path, std::size_t limit) const
{
    // O_NOFOLLOW and O_NONBLOCK: a name that is, or was swapped for, a link or a pipe is not
    // followed and cannot hang the game.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return {
            missingByTheSystem(errno) ? FileRead::Result::missing : FileRead::Result::unreadable, {}
        };
    struct stat status { };
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return { FileRead::Result::unreadable, {} };
    FileRead result { FileRead::Result::read, {} };
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return { FileRead::Result::unreadable, {} };
        }
        if (count == 0)
            return result;
        if (result.bytes.size() + static_cast<std::size_t>(count) > limit)
            return { FileRead::Result::tooLarge, {} };
        result.bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

std::optional<std::vector<std::string>> RealFileSystem::list(
    const std::filesystem::path& folder) const
{
    std::vector<std::string> names;
    if (!eachEntry(folder, [&](const dirent& entry) { names.emplace_back(entry.d_name); }))
        return std::nullopt;
    return names;
}

std::optional<std::vector<ListedEntry>> RealFileSystem::listEntries(
    const std::filesystem::path& folder) const
{
    std::vector<ListedEntry> entries;
    const bool listed = eachEntry(folder, [&](const dirent& entry) {
        const std::string name = entry.d_name;
        const Entry kind = entry.d_type == DT_UNKNOWN ? look(folder / name) : kindOf(entry.d_type);
        entries.push_back({ name, kind });
    });
    if (!listed)
        return std::nullopt;
    return entries;
}

bool RealFileSystem::makeFolder(const std::filesystem::path& folder)
{
    if (::mkdir(folder.c_str(), 0755) == 0)
        return true;
    return errno == EEXIST && look(folder) == Entry::folder;
}

std::optional<std::filesystem::path> RealFileSystem::writeBeside(
    const std::filesystem::path& file, std::string_view prefix, std::string_view bytes)
{
    std::string name = (file.parent_path() / (std::string(prefix) + "XXXXXX")).string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0)
        return std::nullopt;
    const bool written = ::fchmod(descriptor, 0644) == 0 && writeAll(descriptor, bytes)
        && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return std::filesystem::path(name);
}

bool RealFileSystem::link(const std::filesystem::path& existing, const std::filesystem::path& name)
{
    return ::link(existing.c_str(), name.c_str()) == 0;
}

bool RealFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RealFileSystem::remove(const std::filesystem::path& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool RealFileSystem::syncFolder(const std::filesystem::path& folder)
{
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.get() >= 0 && ::fsync(directory.get()) == 0;
}

LockRequest RealFileSystem::lock(const std::filesystem::path& file)
{
    // O_NOFOLLOW and O_NONBLOCK: a link is refused rather than followed, and a pipe cannot hang.
    const int descriptor
        = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor < 0)
        return {};
    auto held = std::make_unique<DescriptorLock>(descriptor);
    struct stat status { };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return { errno == EWOULDBLOCK ? LockRequest::Result::heldElsewhere
                                      : LockRequest::Result::failed,
            nullptr };
    return { LockRequest::Result::taken, std::move(held) };
}

std::optional<std::vector<ListedEntry>> FileSystem::listEntries(
    const std::filesystem::path& folder) const
{
    auto names = list(folder);
    if (!names)
        return std::nullopt;
    std::vector<ListedEntry> entries;
    entries.reserve(names->size());
    for (std::string& name : *names) {
        const Entry kind = look(folder / name);
        entries.push_back({ std::move(name), kind });
    }
    return entries;
}

FileRead FileSystem::readListedFile(const std::filesystem::path& path, std::size_t limit) const
{
    return read(path, limit);
}

RealFileSystem& realFileSystem()
{
    static RealFileSystem fileSystem;
    return fileSystem;
}

} // namespace zorbel
