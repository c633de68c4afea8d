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

std::string whatStoppedTheSettling(SettledSet::Stop stop, const std::string& file)
{
    switch (stop) {
    case SettledSet::Stop::unseen:
        return file + " cannot be read";
    case SettledSet::Stop::foreignContent:
        return file + " holds what the save neither found nor wrote";
    case SettledSet::Stop::oldCopyGone:
        return "the old content of " + file + " is no longer kept";
    case SettledSet::Stop::notChanged:
        break;
    }
    return file + " could not be changed";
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

std::string waitedForUnfinishedSave(const SaveFolder& saveFolder,
    const std::vector<std::filesystem::path>& files, std::string_view what)
{
    const std::string reason = "earlier save is unfinished, so " + shownFiles(saveFolder, files)
        + (files.size() == 1 ? " was left as it was" : " were left as they were")
        + "; the next start finishes it.";
    return what.empty() ? "An " + reason : std::string(what) + ": an " + reason;
}

std::string savedButRecordStays(const SaveFolder& saveFolder, std::string_view what)
{
    return std::string(what) + " saved, but " + saveFolder.shown(saveFolder.unfinishedSetRecord())
        + " could not be removed, so nothing more can be saved until the next start removes it.";
}

std::string fileNotSaved(const SaveFolder& saveFolder, const std::filesystem::path& file)
{
    if (saveFolder.unfinishedSetStands())
        return waitedForUnfinishedSave(saveFolder, { file });
    return saveFolder.shown(file) + " could not be saved, so it was left as it was.";
}

std::optional<std::string> unsettledSetProblem(const SaveFolder& saveFolder, const SettledSet& set)
{
    const std::string record = saveFolder.shown(saveFolder.unfinishedSetRecord());
    const std::string stoppedAt = set.stoppedAt ? saveFolder.shown(*set.stoppedAt) : record;
    const std::string untilSettled
        = "nothing more can be saved until a start settles it; the next start tries again.";
    switch (set.result) {
    case SettledSet::Result::none:
    case SettledSet::Result::settled:
        return std::nullopt;
    case SettledSet::Result::unreadable:
        return "An earlier save was left unfinished and its record " + record
            + " cannot be read, so no file was changed and " + untilSettled;
    case SettledSet::Result::garbled:
        if (set.recordSetAsideIn)
            return record + " was not written by the game, so it was set aside in "
                + saveFolder.shown(*set.recordSetAsideIn) + " and nothing it names was touched.";
        return record
            + " was not written by the game and could not be set aside, so nothing it "
              "names was touched and "
            + untilSettled;
    case SettledSet::Result::unsettled:
        break;
    }
    return "An earlier save was left unfinished and could not be settled: "
        + whatStoppedTheSettling(set.stop, stoppedAt) + ", so its files were left as they are and "
        + untilSettled;
}

std::string unreadableFiles(
    const SaveFolder& saveFolder, const std::vector<std::filesystem::path>& files)
{
    return shownFiles(saveFolder, files) + " cannot be read";
}

} // namespace zorbel
