#include "save/SaveFolder.h"

#include "save/PlayerName.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

namespace zorbel {

namespace {
// Puts the names in the order of a list of players: without regard to case, then, for names that
// differ only in case, by their exact bytes. Each name's folded form is made once, not at every
// comparison.
void sortAsPlayers(std::vector<ListedEntry>& players)
{
    std::vector<std::pair<std::string, ListedEntry>> keyed; // folded name, as listed
    keyed.reserve(players.size());
    for (ListedEntry& player : players) {
        std::string folded = player.name;
        for (char& byte : folded)
            byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
        keyed.emplace_back(std::move(folded), std::move(player));
    }
    // Strings compare their bytes as unsigned, as the folded bytes compared one by one would.
    std::ranges::sort(keyed, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.name) < std::tie(b.first, b.second.name);
    });
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i] = std::move(keyed[i].second);
}

// `isEmpty` tells the files that hold nothing by design (an empty table) from garbled ones.
template <typename Parse>
auto parsed(const FileRead& file, Parse parse, bool (*isEmpty)(std::string_view) = nullptr)
    -> Loaded<typename decltype(parse(""))::value_type>
{
    switch (file.result) {
    case FileRead::Result::missing:
        return {};
    case FileRead::Result::unreadable:
        return { FileState::unreadable, std::nullopt };
    case FileRead::Result::tooLarge:
        return { FileState::garbled, std::nullopt };
    case FileRead::Result::read:
        break;
    }
    auto value = parse(file.bytes);
    const bool valid = value || (isEmpty && isEmpty(file.bytes));
    return { valid ? FileState::valid : FileState::garbled, std::move(value) };
}

template <typename Parse>
auto load(const FileSystem& fileSystem, const std::filesystem::path& path, Parse parse,
    bool (*isEmpty)(std::string_view) = nullptr)
{
    return parsed(fileSystem.read(path, largestSaveFile), parse, isEmpty);
}
} // namespace

SaveFolder::SaveFolder(const std::filesystem::path& programFolder, FileSystem& fileSystem)
    : m_root(programFolder / "Save")
    , m_fileSystem(fileSystem)
{
}

std::string SaveFolder::shown(const std::filesystem::path& file) const
{
    return (m_root.filename() / file.lexically_relative(m_root)).string();
}

std::optional<std::filesystem::path> SaveFolder::file(std::string_view relative) const
{
    const std::filesystem::path path(relative);
    if (relative.empty() || path.has_root_path())
        return std::nullopt;
    for (const auto& part : path) {
        if (part == "..")
            return std::nullopt;
    }
    return m_root / path;
}

std::optional<std::filesystem::path> SaveFolder::placeAside(const std::filesystem::path& file) const
{
    const std::filesystem::path relative = file.lexically_relative(m_root);
    // Every folder on the way is a plain folder: a link there would carry the bytes elsewhere.
    std::filesystem::path folder = m_root / setAsideFolder;
    for (auto part = relative.begin();; ++part) {
        if (!m_fileSystem.makeFolder(folder))
            return std::nullopt;
        if (std::next(part) == relative.end())
            break;
        folder /= *part;
    }
    const std::filesystem::path place = folder / relative.filename();
    constexpr int placesTried = 1000;
    for (int number = 1; number <= placesTried; ++number) {
        const std::filesystem::path free = number == 1
            ? place
            : std::filesystem::path(place.string() + " (" + std::to_string(number) + ")");
        switch (m_fileSystem.look(free)) {
        case Entry::missing:
            return free;
        case Entry::unreadable:
            return std::nullopt;
        default:
            break;
        }
    }
    return std::nullopt;
}

void SaveFolder::makeFolders() const
{
    // A folder that cannot be made shows up when the lock or a file in it cannot be had.
    for (const auto& folder : { m_root, gameFolder(), playersFolder() })
        m_fileSystem.makeFolder(folder);
}

SettledSet SaveFolder::prepare() const
{
    makeFolders();
    SettledSet settled = settleUnfinishedSet(m_fileSystem, unfinishedSetRecord(), m_root);
    if (settled.result == SettledSet::Result::garbled) {
        // Not a record the game wrote: kept for the player, and every leftover spared this time.
        const auto aside = placeAside(unfinishedSetRecord());
        if (aside && m_fileSystem.rename(unfinishedSetRecord(), *aside))
            settled.recordSetAsideIn = aside;
    }
    const bool leftoversMayGo = settled.result == SettledSet::Result::none
        || settled.result == SettledSet::Result::settled
        || settled.result == SettledSet::Result::unsettled;
    for (const auto& folder : { gameFolder(), playersFolder(), replaysFolder() }) {
        const auto names = leftoversMayGo ? m_fileSystem.list(folder) : std::nullopt;
        for (const std::string& name : names.value_or(std::vector<std::string> {})) {
            if (isTemporaryFile(name) && !settled.stillNeeded.contains(folder / name))
                m_fileSystem.remove(folder / name);
        }
    }
    for (const auto& table : { highFile(), recordsFile() }) {
        if (m_fileSystem.look(table) == Entry::missing)
            replace(table, emptyScoreTableBytes());
    }
    return settled;
}

bool SaveFolder::unfinishedSetStands() const
{
    const Entry record = m_fileSystem.look(unfinishedSetRecord());
    return record != Entry::missing && record != Entry::unreadable;
}

std::vector<std::string> SaveFolder::players() const
{
    return listPlayers().value_or(std::vector<std::string> {});
}

std::optional<std::vector<std::string>> SaveFolder::listPlayers() const
{
    auto players = listPlayerEntries();
    if (!players)
        return std::nullopt;
    std::vector<std::string> names;
    names.reserve(players->size());
    for (ListedEntry& player : *players)
        names.push_back(std::move(player.name));
    return names;
}

std::optional<std::vector<ListedEntry>> SaveFolder::listPlayerEntries() const
{
    auto entries = m_fileSystem.listEntries(playersFolder());
    if (!entries)
        return std::nullopt;
    std::erase_if(*entries, [](const ListedEntry& entry) {
        return entry.kind == Entry::folder || playerNameProblem(entry.name);
    });
    // The file system's own order is a hash on some systems and differs between machines.
    sortAsPlayers(*entries);
    return entries;
}

std::optional<std::filesystem::path> SaveFolder::profileFile(std::string_view name) const
{
    if (playerNameProblem(name))
        return std::nullopt;
    return playersFolder() / std::filesystem::path(name);
}

Entry SaveFolder::lookAtPlayer(std::string_view name) const
{
    const auto path = profileFile(name);
    return path ? m_fileSystem.look(*path) : Entry::missing;
}

Loaded<PlayerProfile> SaveFolder::loadProfile(std::string_view name) const
{
    const auto path = profileFile(name);
    return path ? load(m_fileSystem, *path, parseProfile) : Loaded<PlayerProfile> {};
}

Loaded<PlayerProfile> SaveFolder::loadProfile(const ListedEntry& player) const
{
    if (player.kind != Entry::file)
        return loadProfile(player.name);
    const auto path = profileFile(player.name);
    return path ? parsed(m_fileSystem.readListedFile(*path, largestSaveFile), parseProfile)
                : Loaded<PlayerProfile> {};
}

Loaded<SavedSetup> SaveFolder::loadSetup() const
{
    return load(m_fileSystem, setupFile(), parseSetup);
}

Loaded<HighScoreTable> SaveFolder::loadHighScores() const
{
    return load(m_fileSystem, highFile(), parseScoreTable, isEmptyScoreTable);
}

Loaded<RecordTable> SaveFolder::loadRecords() const
{
    return load(m_fileSystem, recordsFile(), parseScoreTable, isEmptyScoreTable);
}

Loaded<int> SaveFolder::loadMouse() const
{
    return load(m_fileSystem, mouseFile(), parseMouse);
}

Loaded<SavedBackground> SaveFolder::loadSettings() const
{
    return load(m_fileSystem, settingsFile(), parseSettings);
}

Loaded<bool> SaveFolder::loadSwitch(GameSwitch gameSwitch) const
{
    return load(m_fileSystem, switchFile(gameSwitch), parseSwitch);
}

Loaded<int> SaveFolder::loadScreenSize() const
{
    return load(m_fileSystem, screenSizeFile(), parseScreenSize);
}

Loaded<ComputerStrength> SaveFolder::loadComputerStrength() const
{
    return load(m_fileSystem, computerStrengthFile(), parseComputerStrength);
}

std::optional<PlayerProfile> SaveFolder::readProfile(std::string_view name) const
{
    return loadProfile(name).value;
}

std::optional<SavedSetup> SaveFolder::readSetup() const
{
    return loadSetup().value;
}

std::optional<HighScoreTable> SaveFolder::readHighScores() const
{
    return loadHighScores().value;
}

std::optional<RecordTable> SaveFolder::readRecords() const
{
    return loadRecords().value;
}

bool SaveFolder::writeMouse(int pointer) const
{
    return replace(mouseFile(), formatMouse(pointer));
}

bool SaveFolder::writeSettings(const SavedBackground& background) const
{
    return replace(settingsFile(), formatSettings(background));
}

bool SaveFolder::readSwitch(GameSwitch gameSwitch) const
{
    return loadSwitch(gameSwitch).value.value_or(switchDefault(gameSwitch));
}

bool SaveFolder::writeSwitch(GameSwitch gameSwitch, bool on) const
{
    return replace(switchFile(gameSwitch), formatSwitch(on));
}

int SaveFolder::readScreenSize() const
{
    return loadScreenSize().value.value_or(normalScreenSize);
}

bool SaveFolder::writeScreenSize(int percent) const
{
    return replace(screenSizeFile(), formatScreenSize(percent));
}

ComputerStrength SaveFolder::readComputerStrength() const
{
    return loadComputerStrength().value.value_or(defaultComputerStrength);
}

bool SaveFolder::writeComputerStrength(ComputerStrength strength) const
{
    return replace(computerStrengthFile(), formatComputerStrength(strength));
}

bool SaveFolder::replace(const std::filesystem::path& file, std::string_view bytes) const
{
    // A file the game cannot read may hold what a player wants kept: it is never written over.
    if (m_fileSystem.read(file, largestSaveFile).result == FileRead::Result::unreadable)
        return false;
    FileSet files = fileSet();
    return files.prepare(file, bytes) && files.putInPlace().inPlace();
}

} // namespace zorbel
