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

// How putting a set of files in place ended.
struct SetOutcome {
    enum class Result {
        inPlace, // every new file is in place and flushed
        leftAsItWas, // every file is as it was before the set
        partly, // not all of it went back: the set's record stays for the next start to settle
    };
    Result result = Result::leftAsItWas;
    // The file that stopped the set before anything changed: it could not be looked at, or
    // something other than a file stands under its name.
    std::optional<std::filesystem::path> unreadable;
    // The garbled file whose bytes could not be kept aside, so it stayed where it was.
    std::optional<std::filesystem::path> notSetAside;
    // When partly: the files that hold their new content, those that hold their old content, and
    // where the old content of each new file is kept.
    std::vector<std::filesystem::path> newFiles;
    std::vector<std::filesystem::path> oldFiles;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> keptCopies;

    bool inPlace() const { return result == Result::inPlace; }
};

// New contents for several files, put in place together or not at all. Every new file is written
// and flushed beside its old one, and every old file given a second name, before any is renamed
// into place; a set of more than one file first writes and flushes its record, so that a crash at
// any point leaves the set wholly old or wholly new once the next start has read the record. A
// failure puts every old file back, retrying, and never removes a file the set did not make.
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
        bool hadOldFile = false;
        bool linked = false; // the old file has its second name
        bool inPlace = false;
    };

    bool giveOldFilesSecondNames(SetOutcome& outcome);
    bool writeRecord();
    bool renameIntoPlace();
    void dropSecondNames();
    SetOutcome undo(SetOutcome outcome);
    bool syncFolders();

    FileSystem& m_fileSystem;
    std::filesystem::path m_record;
    std::filesystem::path m_saveRoot;
    std::vector<Change> m_changes;
    bool m_recordWritten = false;
    bool m_done = false;
};

} // namespace zorbel
