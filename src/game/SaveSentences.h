#pragma once

#include "save/FileSet.h"
#include "save/SaveFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorbel {

// What a set of files left behind when it was only partly put in place, for the end of a sentence:
// which files are new, which are as they were, where the old copies are kept, and what the next
// start does about it.
std::string partlySavedFiles(const SaveFolder& saveFolder, const SetOutcome& outcome);

// "Save/Players/Ann and Save/Game/Setup cannot be read", for the start of a sentence.
std::string unreadableFiles(
    const SaveFolder& saveFolder, const std::vector<std::filesystem::path>& files);

} // namespace zorbel
