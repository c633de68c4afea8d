/*
 * Two maps of folders stand side by side, the live one that calls read and change and the one for
 * the disk, over one store of file bytes keyed by number. Each overridden call first asks runs(),
 * which counts it and lets the armed fault stop it. Bytes enter the store once and stay, so a file
 * entry is a name leading to a number: links share it and renames move it. syncFolder() copies one
 * folder's entries to the disk's map, and restart() copies that map back over the live one.
 */
#include "SimulatedFileSystem.h"

namespace zorbel::testing {

namespace {
class NoLock final : public HeldLock { };
} // namespace

SimulatedFileSystem::SimulatedFileSystem()
{
    // makeFolder() refuses a folder whose parent is not in the map, so the root has to be here
    // first.
    m_folders["/"] = {};
    m_flushedFolders = m_folders;
}

void SimulatedFileSystem::strike(int call, Fault fault)
{
    // Counting starts over, so a fault on call 3 lets two calls run. m_stopped is not touched:
    // after a fault that stopped everything, noFault() or restart() comes first.
    m_calls = 0;
    m_faultCall = call;
    m_fault = fault;
}

void SimulatedFileSystem::noFault()
{
    m_faultCall = 0;
    m_stopped = false;
}

void SimulatedFileSystem::restart()
{
    // Every file's data was flushed as it was written, so only the folders' entries go back.
    m_folders = m_flushedFolders;
    // Without this a crash would go on failing the calls made after the restart.
    noFault();
    m_calls = 0;
}

bool SimulatedFileSystem::runs(bool renaming) const
{
    // Counted before any decision, so failed calls count too, and so do the const ones such as
    // look().
    ++m_calls;
    if (m_stopped)
        return false;
    if (m_faultCall == 0 || m_calls < m_faultCall)
        return true;
    // The count has reached m_faultCall by now, so only the struck call itself is refused.
    if (m_fault == Fault::failOnce)
        return m_calls != m_faultCall;
    if (m_fault == Fault::failRenamesFromThenOn)
        return m_calls != m_faultCall && !renaming;
    m_stopped = true; // failing from then on, or stopped by the crash
    return false;
}

const SimulatedFileSystem::Node* SimulatedFileSystem::find(const std::filesystem::path& path) const
{
    // A path is found only through its parent's entries. The pointer returned stays good until
    // that entry is erased.
    const auto folder = m_folders.find(path.parent_path());
    if (folder == m_folders.end())
        return nullptr;
    const auto entry = folder->second.find(path.filename().string());
    return entry == folder->second.end() ? nullptr : &entry->second;
}

SimulatedFileSystem::Folder* SimulatedFileSystem::folderOf(const std::filesystem::path& path)
{
    const auto folder = m_folders.find(path.parent_path());
    return folder == m_folders.end() ? nullptr : &folder->second;
}

void SimulatedFileSystem::putOther(const std::filesystem::path& path)
{
    (*folderOf(path))[path.filename().string()] = OtherNode {};
    // Copies the parent's whole entry list, so other changes still unflushed in that folder reach
    // the disk as well.
    m_flushedFolders[path.parent_path()] = m_folders[path.parent_path()];
}

std::map<std::string, std::string> SimulatedFileSystem::filesUnder(
    const std::filesystem::path& folder) const
{
    std::map<std::string, std::string> files;
    for (const auto& [path, entries] : m_folders) {
        // Under "/a", the folder "/a/b" gives "b" and is kept, while "/c" gives "../c" and is
        // skipped.
        const std::string relative = path.lexically_relative(folder).string();
        if (relative.starts_with(".."))
            continue;
        for (const auto& [name, node] : entries) {
            if (const auto* file = std::get_if<FileNode>(&node))
                files[(path / name).lexically_relative(folder).string()] = m_contents.at(file->id);
        }
    }
    return files;
}

Entry SimulatedFileSystem::look(const std::filesystem::path& path) const
{
    if (!runs())
        return Entry::unreadable;
    const Node* node = find(path);
    if (!node)
        return Entry::missing;
    if (std::holds_alternative<FileNode>(*node))
        return Entry::file;
    return std::holds_alternative<FolderNode>(*node) ? Entry::folder : Entry::other;
}

FileRead SimulatedFileSystem::read(const std::filesystem::path& path, std::size_t limit) const
{
    if (!runs())
        return { FileRead::Result::unreadable, {} };
    const Node* node = find(path);
    if (!node)
        return { FileRead::Result::missing, {} };
    const auto* file = std::get_if<FileNode>(node);
    if (!file)
        return { FileRead::Result::unreadable, {} };
    const std::string& bytes = m_contents.at(file->id);
    // A file of exactly `limit` bytes is still read.
    if (bytes.size() > limit)
        return { FileRead::Result::tooLarge, {} };
    return { FileRead::Result::read, bytes };
}

std::optional<std::vector<std::string>> SimulatedFileSystem::list(
    const std::filesystem::path& folder) const
{
    if (!runs())
        return std::nullopt;
    const auto found = m_folders.find(folder);
    if (found == m_folders.end())
        return std::nullopt;
    std::vector<std::string> names;
    for (const auto& [name, node] : found->second)
        names.push_back(name);
    return names;
}

bool SimulatedFileSystem::makeFolder(const std::filesystem::path& folder)
{
    if (!runs())
        return false;
    if (const Node* node = find(folder))
        return std::holds_alternative<FolderNode>(*node);
    Folder* parent = folderOf(folder);
    if (!parent)
        return false;
    (*parent)[folder.filename().string()] = FolderNode {};
    m_folders[folder] = {};
    // Only the new name joins the parent's flushed entries; other pending changes there still wait
    // for syncFolder().
    m_flushedFolders[folder.parent_path()][folder.filename().string()] = FolderNode {};
    m_flushedFolders[folder] = {};
    return true;
}

std::optional<std::filesystem::path> SimulatedFileSystem::writeBeside(
    const std::filesystem::path& file, std::string_view prefix, std::string_view bytes)
{
    if (!runs())
        return std::nullopt;
    Folder* folder = folderOf(file);
    if (!folder)
        return std::nullopt;
    // The first name ends in 100000, the next in 100001. restart() does not reset the counter, so
    // a number is not handed out twice.
    const std::string name = std::string(prefix) + std::to_string(100000 + m_nextName++);
    const int id = m_nextFile++;
    m_contents[id] = std::string(bytes);
    (*folder)[name] = FileNode { id };
    return file.parent_path() / name;
}

bool SimulatedFileSystem::link(
    const std::filesystem::path& existing, const std::filesystem::path& name)
{
    if (!runs())
        return false;
    // The new name must be free: unlike rename(), a link replaces nothing.
    const Node* node = find(existing);
    Folder* folder = folderOf(name);
    if (!node || !std::holds_alternative<FileNode>(*node) || !folder || find(name))
        return false;
    (*folder)[name.filename().string()] = *node;
    return true;
}

bool SimulatedFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Marks the call as a rename, which failRenamesFromThenOn goes on refusing after the struck
    // call.
    if (!runs(true))
        return false;
    const Node* node = find(from);
    Folder* target = folderOf(to);
    if (!node || !std::holds_alternative<FileNode>(*node) || !target)
        return false;
    // A copy, because `node` points into the entry that the erase below removes.
    const Node moved = *node;
    if (const Node* replaced = find(to)) {
        if (std::holds_alternative<FolderNode>(*replaced))
            return false;
        // Two names of one file: the system leaves both as they are.
        const auto* file = std::get_if<FileNode>(replaced);
        if (file && file->id == std::get<FileNode>(moved).id)
            return true;
    }
    // Only the live map changes. If the target's folder alone is flushed afterwards, a restart
    // finds the file under both names.
    folderOf(from)->erase(from.filename().string());
    (*target)[to.filename().string()] = moved;
    return true;
}

bool SimulatedFileSystem::remove(const std::filesystem::path& path)
{
    if (!runs())
        return false;
    const Node* node = find(path);
    if (!node || std::holds_alternative<FolderNode>(*node))
        return false;
    // The bytes stay in m_contents, since a link or the disk's map may still lead to them.
    folderOf(path)->erase(path.filename().string());
    return true;
}

bool SimulatedFileSystem::syncFolder(const std::filesystem::path& folder)
{
    if (!runs())
        return false;
    const auto found = m_folders.find(folder);
    if (found == m_folders.end())
        return false;
    // Replaces the flushed list whole, so additions, renames and removals in this folder settle
    // together; subfolders keep their own state.
    m_flushedFolders[folder] = found->second;
    return true;
}

LockRequest SimulatedFileSystem::lock(const std::filesystem::path&)
{
    if (!runs())
        return {};
    return { LockRequest::Result::taken, std::make_unique<NoLock>() };
}

} // namespace zorbel::testing
