#include "game/Game.h"

#include "core/DateSource.h"
#include "game/LookAlikeNames.h"
#include "game/SaveSentences.h"
#include "match/NewMatchReset.h"
#include "save/PlayerName.h"
#include "save/ReplayFiles.h"

namespace zorbel {

Game::Game(Scheduler& scheduler, RandomSource& random, MatchView& view,
    const std::filesystem::path& programFolder, const DateSource& date, FileSystem& fileSystem)
    : m_saveFolder(programFolder, fileSystem)
    , m_appearance(m_saveFolder)
    , m_date(date)
    , m_scheduler(scheduler)
    , m_recordingRandom(random, m_recorder)
    , m_match(scheduler, m_recordingRandom, view, *this, m_computer)
{
}

std::optional<std::string> Game::startUp()
{
    if (!m_lock) {
        // Two copies on one folder would credit one copy's match to the other's players, so a
        // folder that cannot be held is not touched at all.
        m_saveFolder.makeFolders();
        LockRequest request = m_saveFolder.fileSystem().lock(m_saveFolder.lockFile());
        if (request.result == LockRequest::Result::heldElsewhere)
            return "Zorbel is already running with the save folder " + m_saveFolder.root().string()
                + ", so this copy ends without touching it.";
        if (request.result == LockRequest::Result::failed)
            return "Zorbel could not lock the save folder " + m_saveFolder.root().string()
                + ", so this copy ends without touching it.";
        m_lock = std::move(request.lock);
    }
    m_startUpProblem = unsettledSetProblem(m_saveFolder, m_saveFolder.prepare());
    m_appearance.readSavedPointer();
    m_appearance.readSavedBackground();
    m_computerStrength = m_saveFolder.readComputerStrength();
    m_match.startUp();
    return std::nullopt;
}

std::vector<std::string> Game::nameProblems(const SavedSetup& choices) const
{
    std::vector<std::string> problems;
    // A new name must show every character it holds, and not pass for a player already known nor
    // for the computer.
    const KnownPlayers known { m_saveFolder.players(), std::string(computerName) };
    auto check = [&](const std::string& name) {
        if (auto problem = playerNameProblem(name))
            problems.push_back(std::move(*problem));
        else if (auto blank = blankNameProblem(name))
            problems.push_back(std::move(*blank));
        else if (m_saveFolder.lookAtPlayer(name) == Entry::folder)
            problems.push_back(
                "\"" + name + "\" is a folder in the players folder, so it cannot be a player.");
        else if (auto newName = newPlayerNameProblem(name, known))
            problems.push_back(std::move(*newName));
    };
    check(choices.name1);
    if (choices.name2 != choices.name1)
        check(choices.name2);
    if (problems.empty()) {
        if (auto lookAlike = lookAlikeOpponentsProblem(choices.name1, choices.name2, known))
            problems.push_back(std::move(*lookAlike));
    }
    return problems;
}

StartOutcome Game::start(const SavedSetup& choices, int secondsPerTurn)
{
    StartOutcome outcome { failedSetupChecks(choices), nameProblems(choices) };
    if (outcome.started())
        saveNewGameFiles(choices, outcome);
    if (!outcome.started())
        return outcome;

    // The timer-off box has the last word, as its reaction comes after the timer-on box's.
    const bool timerOn = choices.timeon && !choices.timeoff;
    m_started = { choices.name1, choices.name2, timerOn };
    m_saveProblem.reset();
    const int players = choices.play1 ? 1 : 2;
    // Two humans play no computer: their match is the same whatever Options > Computer says.
    const ComputerStrength computer = players == 1 ? m_computerStrength : defaultComputerStrength;
    const int minutes = *quarterMinutes(choices.minutes);
    // A match left unfinished for this one is not kept.
    m_recorder.begin(
        { players, choices.name1, choices.name2, minutes, timerOn, secondsPerTurn, computer },
        m_scheduler.now());
    m_computer.playAs(computer);
    resetForNewMatch(m_match.context(),
        { .players = players,
            .name1 = choices.name1,
            .name2 = choices.name2,
            .minutes = minutes,
            .timerOn = timerOn,
            .secondsPerTurn = secondsPerTurn });
    return outcome;
}

bool Game::chooseComputerStrength(ComputerStrength strength)
{
    m_computerStrength = strength;
    return m_saveFolder.writeComputerStrength(strength);
}

void Game::saveNewGameFiles(const SavedSetup& choices, StartOutcome& outcome) const
{
    // The new players' profiles and the setup are saved together or not at all, and never over a
    // file the game cannot read.
    FileSet files = m_saveFolder.fileSet();
    std::vector<std::filesystem::path> unreadable;
    for (const std::string& name : { choices.name1, choices.name2 }) {
        const auto profile = *m_saveFolder.profileFile(name);
        const Entry entry = m_saveFolder.lookAtPlayer(name);
        if (entry == Entry::missing && !files.prepare(profile, formatProfile(PlayerProfile {})))
            outcome.problems.push_back("The profile of \"" + name + "\" could not be saved.");
        else if (entry != Entry::missing && entry != Entry::file)
            unreadable.push_back(profile);
    }
    if (m_saveFolder.loadSetup().state == FileState::unreadable)
        unreadable.push_back(m_saveFolder.setupFile());
    else if (!files.prepare(m_saveFolder.setupFile(), formatSetup(choices)))
        outcome.problems.push_back("The game's setup could not be saved.");
    if (!unreadable.empty())
        outcome.problems.push_back(notSavedForUnreadable(unreadable));
    if (outcome.started())
        reportUnsaved(files.putInPlace(), outcome);
}

std::string Game::notSavedForUnreadable(const std::vector<std::filesystem::path>& files) const
{
    return unreadableFiles(m_saveFolder, files) + ", so the new game's files were not saved.";
}

void Game::reportUnsaved(const SetOutcome& saved, StartOutcome& outcome) const
{
    if (saved.inPlace())
        return;
    if (saved.unreadable)
        outcome.problems.push_back(notSavedForUnreadable({ *saved.unreadable }));
    else if (saved.result == SetOutcome::Result::waitsForUnfinishedSet)
        outcome.problems.push_back(waitedForUnfinishedSave(
            m_saveFolder, saved.oldFiles, "The new game's files were not saved"));
    else if (saved.result == SetOutcome::Result::inPlaceRecordStays)
        outcome.problems.push_back(savedButRecordStays(m_saveFolder, "The new game's files were"));
    else if (saved.result == SetOutcome::Result::partly)
        outcome.problems.push_back(
            "The new game's files were not wholly saved: " + partlySavedFiles(m_saveFolder, saved));
    else
        outcome.problems.push_back("The new game's files could not be saved.");
}

std::string Game::playerName(int player)
{
    // The goal notice names the scorer as the saved setup does; the match's own memory stands in
    // when that file has gone.
    if (const auto setup = m_saveFolder.readSetup())
        return player == 1 ? setup->name1 : setup->name2;
    return player == 1 ? m_started.name1 : m_started.name2;
}

void Game::endOfGame()
{
    // The record is whole once the last tick has run; it is kept only once the match is saved.
    m_lastReplay.reset();
    if (m_recorder.recording())
        m_lastReplay = m_recorder.finish(m_match.context(), m_scheduler.now());
    m_saveProblem = zorbel::endOfGame(
        m_match.context(), m_saveFolder, m_date, m_started, [this] { return keepReplay(); });
}

void Game::clicked(Control control)
{
    m_recorder.clicked(control, m_scheduler.now());
}

std::optional<std::string> Game::keepReplay() const
{
    if (!m_lastReplay)
        return std::nullopt;
    return zorbel::keepReplay(m_saveFolder,
        replayFileName(m_date.fileStamp(), m_started.name1, m_started.name2), *m_lastReplay);
}

} // namespace zorbel
