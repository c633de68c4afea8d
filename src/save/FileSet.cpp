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
        .kept = aside.value_or(prepared->string() + "-old"),
        .keptAside = aside.has_value(),
        .newContent = ContentMark::of(bytes) });
    return true;
}

SetOutcome FileSet::putInPlace()
{
    m_done = true;
    SetOutcome outcome;
    for (Change& change : m_changes) {
        const Entry entry = m_fileSystem.look(change.file);
        if (entry != Entry::missing && entry != Entry::file) {
            outcome.unreadable = change.file;
            return undo(std::move(outcome));
        }
        change.hadOldFile = entry == Entry::file;
    }
    if (!giveOldFilesSecondNames(outcome))
        return undo(std::move(outcome));
    // Every new copy and every second name is flushed before the record that names them.
    if (m_changes.size() > 1 && !(syncFolders() && writeRecord()))
        return undo(std::move(outcome));
    if (!renameIntoPlace() || !syncFolders())
        return undo(std::move(outcome));
    dropSecondNames();
    outcome.result = SetOutcome::Result::inPlace;
    return outcome;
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
            change.hadOldFile ? std::optional(change.kept) : std::nullopt, change.newContent });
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

void FileSet::dropSecondNames()
{
    // Whatever of this fails leaves only the game's own leftovers, which the next start removes.
    for (Change& change : m_changes) {
        if (change.linked && !change.keptAside)
            m_fileSystem.remove(change.kept);
    }
    syncFolders();
    if (m_recordWritten && m_fileSystem.remove(m_record))
        m_fileSystem.syncFolder(m_record.parent_path());
}

SetOutcome FileSet::undo(SetOutcome outcome)
{
    bool allBack = true;
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change) {
        if (change->inPlace) {
            // The set made the file when it had no old one, so removing it loses nothing.
            const bool back = change->linked
                ? retried([&] { return m_fileSystem.rename(change->kept, change->file); })
                : retried([&] { return m_fileSystem.remove(change->file); });
            if (back)
                change->inPlace = change->linked = false;
            allBack = allBack && back;
        } else {
            // The old file is still in place, so its second name is only a second name.
            if (change->linked && retried([&] { return m_fileSystem.remove(change->kept); }))
                change->linked = false;
            retried([&] { return m_fileSystem.remove(change->prepared); });
        }
    }
    syncFolders();
    if (m_recordWritten && allBack && retried([&] { return m_fileSystem.remove(m_record); })) {
        m_recordWritten = false;
        m_fileSystem.syncFolder(m_record.parent_path());
    }
    if (allBack && !m_recordWritten) {
        outcome.result = SetOutcome::Result::leftAsItWas;
        return outcome;
    }
    // The record stays, and with it the new copies it names: the next start finishes the set or
    // puts every old file back.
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
    // The files' own folders first: a file renamed back from elsewhere is in place before the name
    // it came from is dropped.
    std::set<std::filesystem::path> fileFolders;
    std::set<std::filesystem::path> keptFolders;
    for (const Change& change : m_changes) {
        fileFolders.insert(change.file.parent_path());
        if (change.linked)
            keptFolders.insert(change.kept.parent_path());
    }
    bool synced = true;
    for (const auto& folder : fileFolders)
        synced = m_fileSystem.syncFolder(folder) && synced;
    for (const auto& folder : keptFolders) {
        if (!fileFolders.contains(folder))
            synced = m_fileSystem.syncFolder(folder) && synced;
    }
    return synced;
}

} // namespace zorbel
