#pragma once

#include "save/FileSet.h"
#include "save/SaveFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// What a set of files left behind when it was only partly put in place, for the end of a sentence:
// which files are new, which are as they were, where the old copies are kept, and what the next
// start does about it.
std::string partlySavedFiles(const SaveFolder& saveFolder, const SetOutcome& outcome);

// "An earlier save is unfinished, so Save/Game/High was left as it was; the next start finishes
// it.", or after `what` was not saved: "The match was not saved: an earlier save ...".
std::string waitedForUnfinishedSave(const SaveFolder& saveFolder,
    const std::vector<std::filesystem::path>& files, std::string_view what = {});

// "The match was saved, but Save/Game/.zorbel-unfinished-save could not be removed, ...": every
// new file of the set is in place, and its record stays until the next start removes it.
std::string savedButRecordStays(const SaveFolder& saveFolder, std::string_view what);

// The sentence for a file saved alone that could not be saved.
std::string fileNotSaved(const SaveFolder& saveFolder, const std::filesystem::path& file);

// What the player must know of a set of files that the start found unfinished and could not
// settle, or whose record was not the game's; nothing when it settled or none was unfinished.
std::optional<std::string> unsettledSetProblem(const SaveFolder& saveFolder, const SettledSet& set);

// "Save/Players/Ann and Save/Game/Setup cannot be read", for the start of a sentence.
std::string unreadableFiles(
    const SaveFolder& saveFolder, const std::vector<std::filesystem::path>& files);

} // namespace zorbel
