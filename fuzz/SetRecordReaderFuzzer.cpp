// Any bytes as the record of an unfinished save: never a crash, every name it lets through is one
// of the game's own inside the save folder, and what the game writes of it reads back the same.

#include "ReadsBack.h"
#include "save/SetRecord.h"

#include <algorithm>

namespace {
const std::filesystem::path saveRoot = "/save";

bool insideTheSetFolders(const std::filesystem::path& path)
{
    const std::string relative = path.lexically_relative(saveRoot).string();
    return std::ranges::any_of(std::initializer_list<std::string_view> { "Players/", "Game/",
                                   "Set aside/Players/", "Set aside/Game/" },
        [&](std::string_view folder) { return relative.starts_with(folder); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zorbel::fuzz::require;
    const auto changes = zorbel::parseSetRecord(
        std::string_view(reinterpret_cast<const char*>(data), size), saveRoot);
    if (!changes)
        return 0;
    bool everyOldMarked = true;
    for (const zorbel::RecordedChange& change : *changes) {
        require(insideTheSetFolders(change.file) && insideTheSetFolders(change.prepared));
        require(!change.kept || insideTheSetFolders(*change.kept));
        everyOldMarked = everyOldMarked && change.kept.has_value() == change.oldContent.has_value();
    }
    // A record of the first format, without old marks, is read but never written.
    if (everyOldMarked)
        require(zorbel::parseSetRecord(zorbel::formatSetRecord(*changes, saveRoot), saveRoot)
            == changes);
    return 0;
}
