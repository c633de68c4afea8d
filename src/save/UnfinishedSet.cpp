#include "save/UnfinishedSet.h"

#include "save/FileSet.h"
#include "save/SetRecord.h"

#include <algorithm>
#include <vector>

namespace zorbel {

namespace {
using Stop = SettledSet::Stop;

// What a start sees of one file of the set before it acts on any.
struct SeenChange {
    const RecordedChange* change;
    SeenContent file;
    SeenContent prepared;
    SeenContent kept; // missing when the set found no old file

    // What the file held before the set; a record without the mark leaves the kept copy to tell.
    std::optional<ContentMark> oldContent() const
    {
        if (change->oldContent)
            return change->oldContent;
        if (kept.result == SeenContent::Result::seen)
            return kept.mark;
        return std::nullopt;
    }
    bool fileHoldsOld() const
    {
        const auto old = oldContent();
        return old && file.holds(*old);
    }
    bool keptHoldsOld() const
    {
        const auto old = oldContent();
        return old && kept.holds(*old);
    }
    bool fileHoldsNew() const { return file.holds(change->newContent); }
    bool newCopyThere() const { return prepared.holds(change->newContent) || fileHoldsNew(); }
    bool fileMissing() const { return file.result == SeenContent::Result::missing; }
};

// The set stays as it is, record and copies, for a later start.
SettledSet unsettled(const std::filesystem::path& record,
    const std::vector<RecordedChange>& changes, Stop stop, const std::filesystem::path& stoppedAt)
{
    SettledSet left { .result = SettledSet::Result::unsettled,
        .stop = stop,
        .stoppedAt = stoppedAt,
        .stillNeeded = { record } };
    for (const RecordedChange& change : changes) {
        left.stillNeeded.insert(change.prepared);
        if (change.kept)
            left.stillNeeded.insert(*change.kept);
    }
    return left;
}

class Settling {
public:
    Settling(FileSystem& fileSystem, const std::vector<RecordedChange>& changes)
        : m_fileSystem(fileSystem)
        , m_changes(changes)
    {
    }

    // Looks at every copy of every file; false when any could not be seen.
    bool see()
    {
        for (const RecordedChange& change : m_changes) {
            SeenChange seen { &change, seeContent(m_fileSystem, change.file),
                seeContent(m_fileSystem, change.prepared), { SeenContent::Result::missing, {} } };
            if (change.kept)
                seen.kept = seeContent(m_fileSystem, *change.kept);
            if (seen.file.result == SeenContent::Result::unseen)
                return stopAt(Stop::unseen, change.file);
            if (seen.prepared.result == SeenContent::Result::unseen)
                return stopAt(Stop::unseen, change.prepared);
            if (seen.kept.result == SeenContent::Result::unseen)
                return stopAt(Stop::unseen, *change.kept);
            m_seen.push_back(seen);
        }
        return true;
    }

    bool everyNewCopyThere() const
    {
        return std::ranges::all_of(m_seen, &SeenChange::newCopyThere);
    }

    bool finish()
    {
        // A new copy goes in only over the file's old content or its own.
        for (const SeenChange& seen : m_seen) {
            if (!renamesIn(seen))
                continue;
            const bool setMadeTheFile = !seen.change->kept && seen.fileMissing();
            if (!seen.fileHoldsNew() && !seen.fileHoldsOld() && !setMadeTheFile)
                return stopAt(Stop::foreignContent, seen.change->file);
        }
        for (const SeenChange& seen : m_seen) {
            if (renamesIn(seen) && !m_fileSystem.rename(seen.change->prepared, seen.change->file))
                return stopAt(Stop::notChanged, seen.change->file);
        }
        return syncFolders();
    }

    bool putOldFilesBack()
    {
        for (const SeenChange& seen : m_seen) {
            if (!seen.change->kept || seen.fileHoldsOld())
                continue;
            if (!seen.fileHoldsNew() && !seen.fileMissing())
                return stopAt(Stop::foreignContent, seen.change->file);
            if (!seen.keptHoldsOld())
                return stopAt(Stop::oldCopyGone, seen.change->file);
        }
        for (const SeenChange& seen : m_seen) {
            if (!putOldFileBack(seen))
                return stopAt(Stop::notChanged, seen.change->file);
        }
        return syncFolders();
    }

    // Once the record has gone: the old copies that are now only second names. A garbled file's
    // bytes kept aside stay for good when the set went in.
    void dropSecondNames(bool finished)
    {
        for (const SeenChange& seen : m_seen) {
            const auto& kept = seen.change->kept;
            if (!kept)
                continue;
            const bool onlyASecondName = finished ? isTemporaryFile(kept->filename().string())
                                                  : seen.fileHoldsOld() && seen.keptHoldsOld();
            if (onlyASecondName)
                m_fileSystem.remove(*kept);
        }
        syncFolders();
    }

    // The set as the settling stopped it.
    SettledSet left(const std::filesystem::path& record) const
    {
        return unsettled(record, m_changes, m_stop, m_stoppedAt.value_or(record));
    }

private:
    static bool renamesIn(const SeenChange& seen)
    {
        return seen.prepared.holds(seen.change->newContent);
    }

    bool putOldFileBack(const SeenChange& seen)
    {
        const RecordedChange& change = *seen.change;
        if (seen.prepared.result == SeenContent::Result::seen
            && !m_fileSystem.remove(change.prepared))
            return false;
        if (!change.kept) {
            // The set made the file: only its own new content is removed.
            return !seen.fileHoldsNew() || m_fileSystem.remove(change.file);
        }
        return seen.fileHoldsOld() || m_fileSystem.rename(*change.kept, change.file);
    }

    bool stopAt(Stop stop, const std::filesystem::path& path)
    {
        m_stop = stop;
        m_stoppedAt = path;
        return false;
    }

    bool syncFolders()
    {
        std::vector<std::filesystem::path> files;
        std::vector<std::filesystem::path> oldCopies;
        for (const RecordedChange& change : m_changes) {
            files.push_back(change.file);
            if (change.kept)
                oldCopies.push_back(*change.kept);
        }
        const auto notFlushed = flushFolders(m_fileSystem, files, oldCopies);
        return !notFlushed || stopAt(Stop::notChanged, *notFlushed);
    }

    FileSystem& m_fileSystem;
    const std::vector<RecordedChange>& m_changes;
    std::vector<SeenChange> m_seen;
    Stop m_stop = Stop::unseen;
    std::optional<std::filesystem::path> m_stoppedAt;
};

// Every folder between the save folder and each name the record holds, looked at without
// following a link: a record reaching its names through a link is not the game's. Nothing when
// every one is a plain folder.
std::optional<SettledSet> foldersOnTheWayRefuse(const FileSystem& fileSystem,
    const std::filesystem::path& record, const std::vector<RecordedChange>& changes,
    const std::filesystem::path& saveRoot)
{
    std::set<std::filesystem::path> folders;
    const auto addWayTo = [&](const std::filesystem::path& path) {
        std::filesystem::path folder = saveRoot;
        for (const auto& part : path.parent_path().lexically_relative(saveRoot))
            folders.insert(folder /= part);
    };
    for (const RecordedChange& change : changes) {
        addWayTo(change.file);
        if (change.kept)
            addWayTo(*change.kept);
    }
    for (const auto& folder : folders) {
        switch (fileSystem.look(folder)) {
        case Entry::folder:
            break;
        case Entry::unreadable:
            return unsettled(record, changes, Stop::unseen, folder);
        default:
            return SettledSet { .result = SettledSet::Result::garbled, .stoppedAt = folder };
        }
    }
    return std::nullopt;
}

SettledSet settle(FileSystem& fileSystem, const std::filesystem::path& record,
    const std::vector<RecordedChange>& changes)
{
    Settling settling(fileSystem, changes);
    if (!settling.see())
        return settling.left(record);
    const bool finishing = settling.everyNewCopyThere();
    if (!(finishing ? settling.finish() : settling.putOldFilesBack()))
        return settling.left(record);
    // The record goes before the old copies: without it nothing can undo the set any more.
    if (!fileSystem.remove(record))
        return unsettled(record, changes, Stop::notChanged, record);
    fileSystem.syncFolder(record.parent_path());
    settling.dropSecondNames(finishing);
    return { .result = SettledSet::Result::settled };
}
} // namespace

SettledSet settleUnfinishedSet(FileSystem& fileSystem, const std::filesystem::path& record,
    const std::filesystem::path& saveRoot)
{
    switch (fileSystem.look(record)) {
    case Entry::missing:
        return {};
    case Entry::file:
        break;
    case Entry::other: // a link or a pipe under the record's name is never followed
        return { .result = SettledSet::Result::garbled, .stoppedAt = record };
    default:
        return { .result = SettledSet::Result::unreadable, .stoppedAt = record };
    }
    const FileRead read = fileSystem.read(record, largestSaveFile);
    if (read.result == FileRead::Result::missing)
        return {};
    if (read.result == FileRead::Result::unreadable)
        return { .result = SettledSet::Result::unreadable, .stoppedAt = record };
    const auto changes = parseSetRecord(read.bytes, saveRoot);
    if (!changes)
        return { .result = SettledSet::Result::garbled, .stoppedAt = record };
    if (auto refused = foldersOnTheWayRefuse(fileSystem, record, *changes, saveRoot))
        return std::move(*refused);
    return settle(fileSystem, record, *changes);
}

} // namespace zorbel
