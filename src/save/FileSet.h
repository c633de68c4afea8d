#pragma once

#include "save/FileSystem.h"
#include "save/SetRecord.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

// The names of the game's own temporary files, and of the old files it keeps while it puts new
// ones in place. Longer than any player name may be, so such a file never passes for a player.
inline constexpr std::string_view temporaryPrefix
    = ".zorbel-partial-write-of-a-save-file-which-is-never-a-player-name-";
bool isTemporaryFile(std::string_view fileName);
// An old file's second name while its new copy goes in: the new copy's name with this added.
inline constexpr std::string_view keptSuffix = "-old";
// The folder under the save folder where a garbled file's bytes are kept for good.
inline constexpr std::string_view setAsideFolder = "Set aside";

// What a look at a file's content found: nothing under its name, its content's mark, or that it
// could not be seen. A file too large for a save file is seen by its size alone.
struct SeenContent {
    enum class Result { missing, seen, unseen };
    Result result = Result::unseen;
    ContentMark mark;

    bool holds(const ContentMark& content) const
    {
        return result == Result::seen && mark == content;
    }
};
SeenContent seeContent(const FileSystem& fileSystem, const std::filesystem::path& file);

// Flushes the files' folders, then those of their old copies, each once and every one tried: a
// file renamed back from elsewhere is in place before the name it came from is dropped. The first
// folder that could not be flushed, or nothing.
std::optional<std::filesystem::path> flushFolders(FileSystem& fileSystem,
    const std::vector<std::filesystem::path>& files,
    const std::vector<std::filesystem::path>& oldCopies);

// How putting a set of files in place ended.
struct SetOutcome {
    enum class Result {
        inPlace, // every new file is in place and flushed, and the set's record gone
        // Every new file is in place and flushed, but the set's record could not be removed: the
        // next start removes it, and until then nothing more can be saved.
        inPlaceRecordStays,
        leftAsItWas, // every file is as it was before the set
        // Every file is as it was: the record of an earlier set still stands, and no file may
        // change until a start has settled that set.
        waitsForUnfinishedSet,
        partly, // not all of it went back: the set's record stays for the next start to settle
    };
    Result result = Result::leftAsItWas;
    // The file that stopped the set before anything changed: it could not be looked at, or
    // something other than a file stands under its name.
    std::optional<std::filesystem::path> unreadable;
    // The garbled file whose bytes could not be kept aside, so it stayed where it was.
    std::optional<std::filesystem::path> notSetAside;
    // When partly: the files that hold their new content, those that hold their old content, and
    // where the old content of each new file is kept. When waiting for an unfinished set: every
    // file of the set, all as they were.
    std::vector<std::filesystem::path> newFiles;
    std::vector<std::filesystem::path> oldFiles;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> keptCopies;

    bool inPlace() const { return result == Result::inPlace; }
};

// New contents for several files, put in place together or not at all. Every new file is written
// and flushed beside its old one, and every old file given a second name, before any is renamed
// into place; a set of more than one file first writes and flushes its record, so that a crash at
// any point leaves the set wholly old or wholly new once the next start has read the record. A
// failure puts every old file back, retrying, and never removes a file the set did not make. No
// set goes in while the record of an earlier one stands, and a set's record goes before the old
// files' second names, so a later set can never be undone with it.
class FileSet {
public:
    // `record` is where the set's record is kept while its files go in; `saveRoot` the folder its
    // paths are kept relative to.
    FileSet(FileSystem& fileSystem, std::filesystem::path record, std::filesystem::path saveRoot);
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    // Writes the file's new content beside it; false when that cannot be done. With `aside`, the
    // old file is not dropped when the new one goes in but keeps that second name, for a player
    // to recover.
    bool prepare(const std::filesystem::path& file, std::string_view bytes,
        const std::optional<std::filesystem::path>& aside = std::nullopt);
    SetOutcome putInPlace();

private:
    struct Change {
        std::filesystem::path file;
        std::filesystem::path prepared;
        std::filesystem::path kept; // the old file's second name while the new one goes in
        bool keptAside = false; // `kept` is where the garbled old file stays for good
        ContentMark newContent;
        std::optional<ContentMark> oldContent = std::nullopt; // of an old file, in a recorded set
        bool hadOldFile = false;
        bool linked = false; // the old file has its second name
        bool inPlace = false;
    };

    bool lookAtOldFiles(SetOutcome& outcome);
    bool giveOldFilesSecondNames(SetOutcome& outcome);
    bool writeRecord();
    bool renameIntoPlace();
    bool dropRecord();
    void dropSecondNames();
    SetOutcome waitForUnfinishedSet(SetOutcome outcome);
    SetOutcome undo(SetOutcome outcome);
    SetOutcome whatUndoLeft(SetOutcome outcome) const;
    bool keepsRecord() const { return m_changes.size() > 1; }
    bool syncFolders();

    FileSystem& m_fileSystem;
    std::filesystem::path m_record;
    std::filesystem::path m_saveRoot;
    std::vector<Change> m_changes;
    bool m_recordWritten = false;
    bool m_done = false;
};

} // namespace zorbel
