#include "save/FileSet.h"

#include "save/PlayerName.h"

#include <set>

namespace zorbel {

static_assert(temporaryPrefix.size() + 6 > longestPlayerName);

namespace {
// How often a step that puts an old file back is tried before its copy is left where it is.
constexpr int triesToPutBack = 3;

bool retried(const auto& operation)
{
    for (int attempt = 0; attempt < triesToPutBack; ++attempt) {
        if (operation())
            return true;
    }
    return false;
}
} // namespace

bool isTemporaryFile(std::string_view fileName)
{
    return fileName.starts_with(temporaryPrefix);
}

SeenContent seeContent(const FileSystem& fileSystem, const std::filesystem::path& file)
{
    const FileRead read = fileSystem.read(file, largestSaveFile);
    switch (read.result) {
    case FileRead::Result::read:
        return { SeenContent::Result::seen, ContentMark::of(read.bytes) };
    case FileRead::Result::tooLarge:
        return { SeenContent::Result::seen, { largestSaveFile + 1, 0 } };
    case FileRead::Result::missing:
        return { SeenContent::Result::missing, {} };
    case FileRead::Result::unreadable:
        break;
    }
    return {};
}

std::optional<std::filesystem::path> flushFolders(FileSystem& fileSystem,
    const std::vector<std::filesystem::path>& files,
    const std::vector<std::filesystem::path>& oldCopies)
{
    std::optional<std::filesystem::path> notFlushed;
    std::set<std::filesystem::path> flushed;
    for (const auto* paths : { &files, &oldCopies }) {
        for (const auto& path : *paths) {
            const auto folder = path.parent_path();
            if (flushed.insert(folder).second && !fileSystem.syncFolder(folder) && !notFlushed)
                notFlushed = folder;
        }
    }
    return notFlushed;
}

FileSet::FileSet(
    FileSystem& fileSystem, std::filesystem::path record, std::filesystem::path saveRoot)
    : m_fileSystem(fileSystem)
    , m_record(std::move(record))
    , m_saveRoot(std::move(saveRoot))
{
}

FileSet::~FileSet()
{
    // A set that was never put in place leaves no new copy behind.
    if (!m_done) {
        for (const Change& change : m_changes)
            m_fileSystem.remove(change.prepared);
    }
}

bool FileSet::prepare(const std::filesystem::path& file, std::string_view bytes,
    const std::optional<std::filesystem::path>& aside)
{
    const auto prepared = m_fileSystem.writeBeside(file, temporaryPrefix, bytes);
    if (!prepared)
        return false;
    m_changes.push_back({ .file = file,
        .prepared = *prepared,
        .kept = aside.value_or(prepared->string() + std::string(keptSuffix)),
        .keptAside = aside.has_value(),
        .newContent = ContentMark::of(bytes) });
    return true;
}

SetOutcome FileSet::putInPlace()
{
    m_done = true;
    SetOutcome outcome;
    switch (m_fileSystem.look(m_record)) {
    case Entry::missing:
        break;
    case Entry::unreadable:
        outcome.unreadable = m_record;
        return undo(std::move(outcome));
    default:
        return waitForUnfinishedSet(std::move(outcome));
    }
    if (!lookAtOldFiles(outcome) || !giveOldFilesSecondNames(outcome))
        return undo(std::move(outcome));
    // Every new copy and every second name is flushed before the record that names them.
    if (keepsRecord() && !(syncFolders() && writeRecord()))
        return undo(std::move(outcome));
    if (!renameIntoPlace() || !syncFolders())
        return undo(std::move(outcome));
    if (!dropRecord()) {
        // The old files' second names stay with the record that names them.
        outcome.result = SetOutcome::Result::inPlaceRecordStays;
        return outcome;
    }
    dropSecondNames();
    outcome.result = SetOutcome::Result::inPlace;
    return outcome;
}

SetOutcome FileSet::waitForUnfinishedSet(SetOutcome outcome)
{
    outcome = undo(std::move(outcome));
    outcome.result = SetOutcome::Result::waitsForUnfinishedSet;
    for (const Change& change : m_changes)
        outcome.oldFiles.push_back(change.file);
    return outcome;
}

bool FileSet::lookAtOldFiles(SetOutcome& outcome)
{
    for (Change& change : m_changes) {
        const Entry entry = m_fileSystem.look(change.file);
        if (entry != Entry::missing && entry != Entry::file) {
            outcome.unreadable = change.file;
            return false;
        }
        change.hadOldFile = entry == Entry::file;
        if (!change.hadOldFile || !keepsRecord())
            continue;
        // The record names what the old file held, so that a start tells it from anything else.
        const SeenContent old = seeContent(m_fileSystem, change.file);
        if (old.result != SeenContent::Result::seen) {
            outcome.unreadable = change.file;
            return false;
        }
        change.oldContent = old.mark;
    }
    return true;
}

bool FileSet::giveOldFilesSecondNames(SetOutcome& outcome)
{
    for (Change& change : m_changes) {
        if (!change.hadOldFile)
            continue;
        if (!m_fileSystem.link(change.file, change.kept)) {
            if (change.keptAside)
                outcome.notSetAside = change.file;
            return false;
        }
        change.linked = true;
    }
    return true;
}

bool FileSet::writeRecord()
{
    std::vector<RecordedChange> recorded;
    for (const Change& change : m_changes) {
        recorded.push_back({ change.file, change.prepared,
            change.hadOldFile ? std::optional(change.kept) : std::nullopt, change.oldContent,
            change.newContent });
    }
    const auto written = m_fileSystem.writeBeside(
        m_record, temporaryPrefix, formatSetRecord(recorded, m_saveRoot));
    if (!written)
        return false;
    // A link, not a rename: the record of a set an earlier start could not finish is never
    // written over.
    m_recordWritten = m_fileSystem.link(*written, m_record);
    m_fileSystem.remove(*written);
    return m_recordWritten && m_fileSystem.syncFolder(m_record.parent_path());
}

bool FileSet::renameIntoPlace()
{
    for (Change& change : m_changes) {
        if (!m_fileSystem.rename(change.prepared, change.file))
            return false;
        change.inPlace = true;
    }
    return true;
}

bool FileSet::dropRecord()
{
    if (!m_recordWritten)
        return true;
    if (!retried([&] { return m_fileSystem.remove(m_record); }))
        return false;
    m_recordWritten = false;
    // Should the removal not reach the disk, the record comes back after a crash naming files that
    // all hold their new content, and the start finishes the set again.
    m_fileSystem.syncFolder(m_record.parent_path());
    return true;
}

void FileSet::dropSecondNames()
{
    // Only once the record has gone, as a start that found the record could need them. Whatever of
    // this fails leaves only the game's own leftovers, which the next start removes.
    for (Change& change : m_changes) {
        // A garbled file's bytes kept aside stay for good once a fresh file has taken its place.
        const bool keptForGood = change.inPlace && change.keptAside;
        if (change.linked && !keptForGood
            && retried([&] { return m_fileSystem.remove(change.kept); }))
            change.linked = false;
    }
    syncFolders();
}

SetOutcome FileSet::undo(SetOutcome outcome)
{
    bool allBack = true;
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change) {
        if (!change->inPlace) {
            retried([&] { return m_fileSystem.remove(change->prepared); });
            continue;
        }
        // The set made the file when it had no old one, so removing it loses nothing.
        const bool back = change->linked
            ? retried([&] { return m_fileSystem.rename(change->kept, change->file); })
            : retried([&] { return m_fileSystem.remove(change->file); });
        if (back)
            change->inPlace = change->linked = false;
        allBack = allBack && back;
    }
    syncFolders();
    if (!allBack || !dropRecord())
        return whatUndoLeft(std::move(outcome));
    // Every old file is in place again, so what is left of their second names is only names.
    dropSecondNames();
    outcome.result = SetOutcome::Result::leftAsItWas;
    return outcome;
}

SetOutcome FileSet::whatUndoLeft(SetOutcome outcome) const
{
    // The record stays, and with it the copies it names: the next start finishes the set or puts
    // every old file back.
    outcome.result = SetOutcome::Result::partly;
    for (const Change& change : m_changes) {
        if (!change.inPlace) {
            outcome.oldFiles.push_back(change.file);
            continue;
        }
        outcome.newFiles.push_back(change.file);
        if (change.linked)
            outcome.keptCopies.emplace_back(change.file, change.kept);
    }
    return outcome;
}

bool FileSet::syncFolders()
{
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> oldCopies;
    for (const Change& change : m_changes) {
        files.push_back(change.file);
        if (change.linked)
            oldCopies.push_back(change.kept);
    }
    return !flushFolders(m_fileSystem, files, oldCopies);
}

} // namespace zorbel
