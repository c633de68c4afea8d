#pragma once

#include "computer/Computer.h"
#include "game/Appearance.h"
#include "game/EndOfGame.h"
#include "game/MatchRecorder.h"
#include "game/RecordingRandom.h"
#include "game/SetupChecks.h"
#include "match/Match.h"
#include "save/SaveFolder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class DateSource;

// What New Game's Start made of the dialog's choices.
struct StartOutcome {
    std::vector<SetupCheck> failedChecks;
    // Sentences on what else stopped the match: a name that cannot be a profile, a file not saved.
    std::vector<std::string> problems;

    bool started() const { return failedChecks.empty() && problems.empty(); }
};

// The main window's game without its window: the match, the save folder its players and tables
// live in, and the date it stamps them with.
class Game final : private MatchHost {
public:
    Game(Scheduler& scheduler, RandomSource& random, MatchView& view,
        const std::filesystem::path& programFolder, const DateSource& date,
        FileSystem& fileSystem = realFileSystem());

    // The main window's start-up: the save folder held for this copy of the game and made ready,
    // the saved pointer and background read, and the board idle. When another copy holds the
    // folder, or it cannot be held, nothing is touched and the sentence for the player comes back.
    std::optional<std::string> startUp();

    // What the player must know of the start-up: a set of files an earlier run left unfinished
    // that could not be settled, so that nothing more can be saved. Nothing when all is well.
    const std::optional<std::string>& startUpProblem() const { return m_startUpProblem; }

    // New Game's Start with the dialog's choices and the seconds per turn its difficulty shows:
    // the checks, the profiles of new players, the saved setup, the new match and its timer.
    // Nothing is written when a check fails or a name cannot be a profile.
    StartOutcome start(const SavedSetup& choices, int secondsPerTurn);

    // The sentence for the player when the last match's end could not be saved; nothing when it
    // was, or when no match has ended since the last Start.
    const std::optional<std::string>& saveProblem() const { return m_saveProblem; }

    // The record of the last match played to its end, as kept under the replays folder but for the
    // line that says when it was kept; nothing before one has ended.
    const std::optional<std::string>& lastReplay() const { return m_lastReplay; }

    Match& match() { return m_match; }
    const Match& match() const { return m_match; }
    // Whether a match has started and not yet reached its end: leaving now would lose it.
    bool matchInPlay() const { return m_recorder.recording(); }
    // The virtual time since the match under way, or the last one, began.
    Millis matchTime() const { return m_scheduler.now() - m_recorder.startedAt(); }
    // Tells `watcher` (null: no one) of every draw and click of the matches from now on.
    void watchRecord(RecordWatcher* watcher) { m_recorder.watchWith(watcher); }
    // The computer that plays in the match, at the strength set when it started.
    Computer& computer() { return m_computer; }
    const Computer& computer() const { return m_computer; }
    // How the computer plays in the next match against it: the strength kept in the save folder,
    // read at start-up, or the one chosen since.
    ComputerStrength computerStrength() const { return m_computerStrength; }
    // Options > Computer: the choice takes effect at the next Start and is kept; false when it
    // could not be saved.
    bool chooseComputerStrength(ComputerStrength strength);

    const SaveFolder& saveFolder() const { return m_saveFolder; }
    Appearance& appearance() { return m_appearance; }
    const Appearance& appearance() const { return m_appearance; }

private:
    std::string playerName(int player) override;
    void endOfGame() override;
    void clicked(Control control) override;
    std::optional<std::string> keepReplay() const;

    std::vector<std::string> nameProblems(const SavedSetup& choices) const;
    void saveNewGameFiles(const SavedSetup& choices, StartOutcome& outcome) const;
    std::string notSavedForUnreadable(const std::vector<std::filesystem::path>& files) const;
    void reportUnsaved(const SetOutcome& saved, StartOutcome& outcome) const;

    SaveFolder m_saveFolder;
    std::unique_ptr<HeldLock> m_lock;
    Appearance m_appearance;
    const DateSource& m_date;
    StartedMatch m_started;
    ComputerStrength m_computerStrength = defaultComputerStrength;
    std::optional<std::string> m_saveProblem;
    std::optional<std::string> m_startUpProblem;
    Scheduler& m_scheduler;
    MatchRecorder m_recorder;
    RecordingRandom m_recordingRandom;
    std::optional<std::string> m_lastReplay;
    Computer m_computer;
    Match m_match;
};

} // namespace zorbel
