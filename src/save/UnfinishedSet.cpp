#include "save/UnfinishedSet.h"

#include "save/FileSet.h"
#include "save/SetRecord.h"

#include <algorithm>
#include <vector>

namespace zorbel {

namespace {
class Settling {
public:
    Settling(FileSystem& fileSystem, const std::vector<RecordedChange>& changes)
        : m_fileSystem(fileSystem)
        , m_changes(changes)
    {
    }

    bool everyNewCopyThere() const
    {
        return std::ranges::all_of(m_changes, [&](const RecordedChange& change) {
            return markOf(change.prepared) == change.newContent || holdsNewContent(change);
        });
    }

    bool finish()
    {
        for (const RecordedChange& change : m_changes) {
            if (look(change.prepared) == Entry::file
                && !m_fileSystem.rename(change.prepared, change.file))
                return false;
        }
        if (!syncFolders())
            return false;
        // Second names kept in the players' and the game's folders go; a garbled file's bytes
        // kept aside stay for good.
        for (const RecordedChange& change : m_changes) {
            if (change.kept && isTemporaryFile(change.kept->filename().string())
                && look(*change.kept) != Entry::missing && !m_fileSystem.remove(*change.kept))
                return false;
        }
        return syncFolders();
    }

    bool putOldFilesBack()
    {
        for (const RecordedChange& change : m_changes) {
            if (look(change.prepared) != Entry::missing && !m_fileSystem.remove(change.prepared))
                return false;
            if (!putOldFileBack(change))
                return false;
        }
        return syncFolders();
    }

private:
    bool putOldFileBack(const RecordedChange& change)
    {
        if (!change.kept) {
            // The set made the file: only its own new content is removed.
            return !holdsNewContent(change) || m_fileSystem.remove(change.file);
        }
        if (look(*change.kept) == Entry::missing)
            return true; // the old file was put back before the record could go
        const auto old = markOf(*change.kept);
        if (!old)
            return false;
        if (markOf(change.file) == old)
            return m_fileSystem.remove(*change.kept); // only a second name of the file in place
        if (holdsNewContent(change) || look(change.file) == Entry::missing)
            return m_fileSystem.rename(*change.kept, change.file);
        return false; // something the set never wrote stands there: it is left to the player
    }

    bool holdsNewContent(const RecordedChange& change) const
    {
        return markOf(change.file) == change.newContent;
    }

    std::optional<ContentMark> markOf(const std::filesystem::path& file) const
    {
        const FileRead read = m_fileSystem.read(file, largestSaveFile);
        if (!read.read())
            return std::nullopt;
        return ContentMark::of(read.bytes);
    }

    Entry look(const std::filesystem::path& path) const { return m_fileSystem.look(path); }

    bool syncFolders()
    {
        // The files' own folders first, as the set itself flushes them.
        std::vector<std::filesystem::path> folders;
        for (const RecordedChange& change : m_changes)
            folders.push_back(change.file.parent_path());
        for (const RecordedChange& change : m_changes) {
            if (change.kept)
                folders.push_back(change.kept->parent_path());
        }
        std::vector<std::filesystem::path> synced;
        for (const auto& folder : folders) {
            if (std::ranges::find(synced, folder) != synced.end())
                continue;
            if (!m_fileSystem.syncFolder(folder))
                return false;
            synced.push_back(folder);
        }
        return true;
    }

    FileSystem& m_fileSystem;
    const std::vector<RecordedChange>& m_changes;
};
} // namespace

SettledSet settleUnfinishedSet(FileSystem& fileSystem, const std::filesystem::path& record,
    const std::filesystem::path& saveRoot)
{
    switch (fileSystem.look(record)) {
    case Entry::missing:
        return {};
    case Entry::file:
        break;
    default:
        return { SettledSet::Result::unreadable, {} };
    }
    const FileRead read = fileSystem.read(record, largestSaveFile);
    if (read.result == FileRead::Result::missing)
        return {};
    if (read.result == FileRead::Result::unreadable)
        return { SettledSet::Result::unreadable, {} };
    const auto changes = parseSetRecord(read.bytes, saveRoot);
    if (!changes)
        return { SettledSet::Result::garbled, {} };

    Settling settling(fileSystem, *changes);
    const bool settled
        = settling.everyNewCopyThere() ? settling.finish() : settling.putOldFilesBack();
    if (settled && fileSystem.remove(record) && fileSystem.syncFolder(record.parent_path()))
        return { SettledSet::Result::settled, {} };
    SettledSet unsettled { SettledSet::Result::unsettled, { record } };
    for (const RecordedChange& change : *changes) {
        unsettled.stillNeeded.insert(change.prepared);
        if (change.kept)
            unsettled.stillNeeded.insert(*change.kept);
    }
    return unsettled;
}

} // namespace zorbel
