#include "save/MemoryFileSystem.h"

namespace zorbel {

namespace {
class MemoryLock final : public HeldLock { };
} // namespace

MemoryFileSystem::MemoryFileSystem(const std::filesystem::path& folder)
{
    const std::filesystem::path whole = folder.lexically_normal();
    std::filesystem::path made = whole.root_path();
    m_folders[made];
    for (const auto& part : whole.relative_path()) {
        if (part.empty())
            continue;
        m_folders[made].folders.insert(part.string());
        made /= part;
        m_folders[made];
    }
}

const MemoryFileSystem::Folder* MemoryFileSystem::folderAt(
    const std::filesystem::path& folder) const
{
    const auto found = m_folders.find(folder);
    return found == m_folders.end() ? nullptr : &found->second;
}

MemoryFileSystem::Folder* MemoryFileSystem::folderAt(const std::filesystem::path& folder)
{
    const auto found = m_folders.find(folder);
    return found == m_folders.end() ? nullptr : &found->second;
}

const MemoryFileSystem::Bytes* MemoryFileSystem::fileAt(const std::filesystem::path& path) const
{
    const Folder* folder = folderAt(path.parent_path());
    if (!folder)
        return nullptr;
    const auto file = folder->files.find(path.filename().string());
    return file == folder->files.end() ? nullptr : &file->second;
}

Entry MemoryFileSystem::look(const std::filesystem::path& path) const
{
    if (fileAt(path))
        return Entry::file;
    return folderAt(path) ? Entry::folder : Entry::missing;
}

FileRead MemoryFileSystem::read(const std::filesystem::path& path, std::size_t limit) const
{
    const Bytes* file = fileAt(path);
    if (!file)
        return { folderAt(path) ? FileRead::Result::unreadable : FileRead::Result::missing, {} };
    if ((*file)->size() > limit)
        return { FileRead::Result::tooLarge, {} };
    return { FileRead::Result::read, **file };
}

std::optional<std::vector<std::string>> MemoryFileSystem::list(
    const std::filesystem::path& folder) const
{
    const Folder* found = folderAt(folder);
    if (!found)
        return std::nullopt;
    std::vector<std::string> names(found->folders.begin(), found->folders.end());
    for (const auto& [name, bytes] : found->files)
        names.push_back(name);
    return names;
}

bool MemoryFileSystem::makeFolder(const std::filesystem::path& folder)
{
    if (folderAt(folder))
        return true;
    Folder* parent = folderAt(folder.parent_path());
    if (!parent || fileAt(folder))
        return false;
    parent->folders.insert(folder.filename().string());
    m_folders[folder];
    return true;
}

std::optional<std::filesystem::path> MemoryFileSystem::writeBeside(
    const std::filesystem::path& file, std::string_view prefix, std::string_view bytes)
{
    Folder* folder = folderAt(file.parent_path());
    if (!folder)
        return std::nullopt;
    const std::string name = std::string(prefix) + std::to_string(++m_written);
    folder->files[name] = std::make_shared<const std::string>(bytes);
    return file.parent_path() / name;
}

bool MemoryFileSystem::link(
    const std::filesystem::path& existing, const std::filesystem::path& name)
{
    const Bytes* file = fileAt(existing);
    Folder* folder = folderAt(name.parent_path());
    if (!file || !folder || look(name) != Entry::missing)
        return false;
    folder->files[name.filename().string()] = *file;
    return true;
}

bool MemoryFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const Bytes* file = fileAt(from);
    Folder* target = folderAt(to.parent_path());
    if (!file || !target || folderAt(to))
        return false;
    // Two names of one file: the system leaves both as they are.
    if (const Bytes* replaced = fileAt(to); replaced && *replaced == *file)
        return true;
    Bytes moved = *file;
    folderAt(from.parent_path())->files.erase(from.filename().string());
    target->files[to.filename().string()] = std::move(moved);
    return true;
}

bool MemoryFileSystem::remove(const std::filesystem::path& path)
{
    Folder* folder = folderAt(path.parent_path());
    return folder && folder->files.erase(path.filename().string()) == 1;
}

bool MemoryFileSystem::syncFolder(const std::filesystem::path& folder)
{
    return folderAt(folder) != nullptr;
}

LockRequest MemoryFileSystem::lock(const std::filesystem::path& file)
{
    // Made when missing, as on the disk.
    Folder* folder = folderAt(file.parent_path());
    if (!folder || folderAt(file))
        return {};
    folder->files.try_emplace(file.filename().string(), std::make_shared<const std::string>());
    return { LockRequest::Result::taken, std::make_unique<MemoryLock>() };
}

} // namespace zorbel
