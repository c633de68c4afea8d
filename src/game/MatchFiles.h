#pragma once

#include "save/FileSet.h"
#include "save/SaveFolder.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

// The files the end of a match reads and writes, saved as one set: every new file is prepared
// before any is put in place, and a file that cannot be read or written stops the whole set, so
// that a player's history is never half updated nor written over a file the game could not read.
class MatchFiles {
public:
    explicit MatchFiles(const SaveFolder& saveFolder);

    // The file's value; nothing for a missing or garbled file. A file that cannot be read is
    // left as it is, and so is every other file of the set; a garbled one is set aside, not
    // written over, when its fresh file goes in.
    template <typename Value>
    std::optional<Value> read(const Loaded<Value>& loaded, const std::filesystem::path& file)
    {
        if (loaded.state == FileState::unreadable)
            stop(file, "cannot be read");
        if (loaded.state == FileState::garbled)
            m_garbled.insert(file);
        return loaded.value;
    }
    void write(const std::filesystem::path& file, std::string_view bytes);

    // A folder the set depends on that could not be read: nothing is saved.
    void cannotRead(const std::filesystem::path& folder) { stop(folder, "cannot be read"); }
    // A player's profile that could not be read, so the rank records go on without that player.
    void leaveOut(const std::filesystem::path& profile);

    // Puts the new files in place; the sentence for the player when the match was not saved.
    std::optional<std::string> save();
    // After a save, what the player should know of the profiles left out of the rank records and
    // of the garbled files kept aside; empty if nothing.
    const std::string& notes() const { return m_notes; }

private:
    void stop(const std::filesystem::path& file, std::string_view what);
    void note(const std::string& sentence);

    const SaveFolder& m_saveFolder;
    FileSet m_files;
    std::optional<std::string> m_problem;
    std::set<std::filesystem::path> m_garbled;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> m_asides;
    std::vector<std::filesystem::path> m_leftOut;
    std::string m_notes;
};

} // namespace zorbel
