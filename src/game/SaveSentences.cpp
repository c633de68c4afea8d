#include "game/SaveSentences.h"

#include <vector>

namespace zorbel {

namespace {
// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string shownFiles(
    const SaveFolder& saveFolder, const std::vector<std::filesystem::path>& files)
{
    std::vector<std::string> shown;
    for (const auto& file : files)
        shown.push_back(saveFolder.shown(file));
    return listed(shown);
}
} // namespace

std::string partlySavedFiles(const SaveFolder& saveFolder, const SetOutcome& outcome)
{
    std::vector<std::string> parts;
    if (!outcome.newFiles.empty())
        parts.push_back(shownFiles(saveFolder, outcome.newFiles)
            + (outcome.newFiles.size() == 1 ? " is new" : " are new"));
    if (!outcome.oldFiles.empty())
        parts.push_back(shownFiles(saveFolder, outcome.oldFiles)
            + (outcome.oldFiles.size() == 1 ? " is as it was" : " are as they were"));
    for (const auto& [file, kept] : outcome.keptCopies)
        parts.push_back(
            "the old " + saveFolder.shown(file) + " is kept in " + saveFolder.shown(kept));
    return listed(parts) + "; the next start finishes the save or puts every old file back.";
}

std::string unreadableFiles(
    const SaveFolder& saveFolder, const std::vector<std::filesystem::path>& files)
{
    return shownFiles(saveFolder, files) + " cannot be read";
}

} // namespace zorbel
