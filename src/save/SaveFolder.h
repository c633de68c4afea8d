#pragma once

#include "save/AppearanceFiles.h"
#include "save/ComputerStrength.h"
#include "save/FileSet.h"
#include "save/FileSystem.h"
#include "save/GameSwitch.h"
#include "save/PlayerProfile.h"
#include "save/SavedSetup.h"
#include "save/ScoreTable.h"
#include "save/ScreenSize.h"
#include "save/UnfinishedSet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save layer's words:
// - a set: files saved together, wholly or not at all (`FileSet`);
// - a new copy (`prepared`): a file's next content, written and flushed beside it under one of the
//   game's temporary names before anything is renamed;
// - a second name (`kept`): a link to an old file, taken before its new copy is renamed over it,
//   so that its old content can be put back;
// - set aside: a garbled file's bytes kept for good under `Save/Set aside/`, never destroyed;
// - the record: `Save/Game/.zorbel-unfinished-save`, written while a set of more than one file goes
//   in, naming every copy and what each file held and will hold;
// - to settle: what a start does with a record a crash or a failure left: finish the set, or put
//   every old file back, and then drop the record;
// - missing: what the system says is not there, and nothing else; a file that cannot be looked at
//   or read is unreadable, and never written over.

namespace zorbel {

// What the folder holds under a file's name.
enum class FileState {
    missing,
    valid,
    garbled, // there, but not a file of its kind
    unreadable, // there, but it cannot be read: it must be left exactly as it is
};

// A file of the save folder as read: its value when valid.
template <typename Value> struct Loaded {
    FileState state = FileState::missing;
    std::optional<Value> value;
};

// The game's save folder, `Save/` inside the program's folder, with its players' profiles and the
// game's files. Everything that touches files is given one, so a test can give it a temporary
// folder. Readers never fail: a missing or garbled file reads as nothing, and the loads say which
// it was. Every file is written through a FileSet, whole or not at all, and never over a file
// that cannot be read.
class SaveFolder {
public:
    explicit SaveFolder(
        const std::filesystem::path& programFolder, FileSystem& fileSystem = realFileSystem());

    FileSystem& fileSystem() const { return m_fileSystem; }

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path playersFolder() const { return m_root / "Players"; }
    std::filesystem::path gameFolder() const { return m_root / "Game"; }
    std::filesystem::path replaysFolder() const { return m_root / "Replays"; }

    // The file at `relative` (such as "Game/High") inside the save folder; nothing when the path is
    // absolute or climbs out of the folder.
    std::optional<std::filesystem::path> file(std::string_view relative) const;

    std::filesystem::path setupFile() const { return gameFolder() / "Setup"; }
    std::filesystem::path highFile() const { return gameFolder() / "High"; }
    std::filesystem::path recordsFile() const { return gameFolder() / "Records"; }
    std::filesystem::path mouseFile() const { return gameFolder() / "Mouse"; }
    std::filesystem::path settingsFile() const { return gameFolder() / "Settings"; }
    std::filesystem::path switchFile(GameSwitch gameSwitch) const
    {
        return gameFolder() / switchFileName(gameSwitch);
    }
    std::filesystem::path screenSizeFile() const { return gameFolder() / screenSizeFileName; }
    std::filesystem::path computerStrengthFile() const
    {
        return gameFolder() / computerStrengthFileName;
    }
    // Kept in the game's folder, where no player's profile can be.
    std::filesystem::path lockFile() const { return gameFolder() / ".zorbel-running.lock"; }
    std::filesystem::path unfinishedSetRecord() const
    {
        return gameFolder() / ".zorbel-unfinished-save";
    }
    // Whether the record of a set a start could not settle stands, so that no file may change.
    bool unfinishedSetStands() const;
    // The profile's path, for a safe player name only.
    std::optional<std::filesystem::path> profileFile(std::string_view name) const;
    // The file as a player finds it, such as "Save/Players/Ann", for the sentences the game says.
    std::string shown(const std::filesystem::path& file) const;
    // Where a garbled file's bytes are kept when the game writes a fresh file in its place: under
    // "Set aside", never among the players, with a number added when that name is taken. Nothing
    // when the folder cannot be made.
    std::optional<std::filesystem::path> placeAside(const std::filesystem::path& file) const;

    // A set of this folder's files to change together.
    FileSet fileSet() const { return FileSet(m_fileSystem, unfinishedSetRecord(), m_root); }

    // Creates what is missing of the folders.
    void makeFolders() const;
    // Settles a set of files that a crash or a failure left unfinished, removes what is left of the
    // game's own temporary files that no unfinished set needs, and creates the two tables where
    // they are missing; changes nothing else that exists.
    SettledSet prepare() const;

    // The players: the entries of the players folder whose names are player names and that are
    // not folders, by name without regard to case, then by exact name. Every list of players and
    // every tie between profiles follows this order, so they come out the same on every machine. A
    // temporary file of an interrupted write is never one; a link or a pipe is one whose profile
    // cannot be read.
    std::vector<std::string> players() const;
    // The players as above; nothing when the players folder cannot be listed.
    std::optional<std::vector<std::string>> listPlayers() const;
    // The players as above, each with what the listing found under the name.
    std::optional<std::vector<ListedEntry>> listPlayerEntries() const;
    // What stands in the players folder under the name; `missing` for a name that cannot be a
    // player's.
    Entry lookAtPlayer(std::string_view name) const;

    Loaded<PlayerProfile> loadProfile(std::string_view name) const;
    // The profile of a player as the players folder's listing found it: as `loadProfile`, but a
    // regular file is opened without another look.
    Loaded<PlayerProfile> loadProfile(const ListedEntry& player) const;
    Loaded<SavedSetup> loadSetup() const;
    Loaded<HighScoreTable> loadHighScores() const;
    Loaded<RecordTable> loadRecords() const;
    Loaded<int> loadMouse() const;
    Loaded<SavedBackground> loadSettings() const;
    Loaded<bool> loadSwitch(GameSwitch gameSwitch) const;
    Loaded<int> loadScreenSize() const;
    Loaded<ComputerStrength> loadComputerStrength() const;

    std::optional<PlayerProfile> readProfile(std::string_view name) const;
    std::optional<SavedSetup> readSetup() const;
    // Nothing for an empty or garbled table.
    std::optional<HighScoreTable> readHighScores() const;
    std::optional<RecordTable> readRecords() const;
    bool writeMouse(int pointer) const;
    bool writeSettings(const SavedBackground& background) const;
    // The switch as kept, or its default when its file is missing or damaged.
    bool readSwitch(GameSwitch gameSwitch) const;
    bool writeSwitch(GameSwitch gameSwitch, bool on) const;
    // The size as kept, in percent, or Normal when its file is missing or damaged; a damaged file
    // is left as it is until the player chooses a size.
    int readScreenSize() const;
    bool writeScreenSize(int percent) const;
    // The strength as kept, or Classic when its file is missing or damaged; a damaged file is left
    // as it is until the player chooses a strength.
    ComputerStrength readComputerStrength() const;
    bool writeComputerStrength(ComputerStrength strength) const;

private:
    bool replace(const std::filesystem::path& file, std::string_view bytes) const;

    std::filesystem::path m_root;
    FileSystem& m_fileSystem;
};

} // namespace zorbel
