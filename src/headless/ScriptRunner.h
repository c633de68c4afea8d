#pragma once

#include "core/DateSource.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "headless/RecordingView.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorbel {

// Plays a script of clicks, waits and checks against the match in virtual time, on a board
// without a window. The main window has just started up when the script begins.
class ScriptRunner {
public:
    struct Options {
        std::filesystem::path programFolder; // whose Save/ is used
        std::uint64_t seed = 1; // for draws that no `rng` value covers
        std::string today;
    };

    // The save folder's files go through `fileSystem`.
    ScriptRunner(
        const Options& options, std::ostream& out, FileSystem& fileSystem = realFileSystem());

    // Runs every line; on the first error writes "line N: message" to `err` and stops. When another
    // copy of the game holds the save folder, runs nothing and says so.
    // Returns the exit status: 0, or 1 after an error.
    int run(std::istream& script, std::ostream& err);

    // Whether values queued by `rng` are still waiting for draws the match has not made.
    bool drawsLeft() const { return !m_random.empty(); }

    // Every name a script can read, with its value, in a stable order.
    std::vector<std::pair<std::string, std::string>> stateLines() const;

private:
    void execute(const std::vector<std::string>& words);
    void newMatch(const std::vector<std::string>& words);
    void clicks(const std::vector<std::string>& words);
    void click(const std::string& name);
    void wait(const std::string& milliseconds);
    void set(const std::string& name, int value);
    void expect(const std::string& name, const std::string& value) const;
    void printFile(const std::string& relative) const;

    std::ostream& m_out;
    VirtualScheduler m_scheduler;
    SeededRandom m_fallbackRandom;
    ScriptedRandom m_random;
    RecordingView m_view;
    FixedDate m_today;
    Game m_game;
    std::optional<std::string> m_refusal; // the start-up's, when another copy holds the folder
};

} // namespace zorbel
