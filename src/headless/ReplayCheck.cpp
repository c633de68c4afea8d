/*
 * Checks a replay in stages: its text is read, parsed by the game's reader, compared with what it
 * records, and last run as a script on files in memory. The first stage to fail gives the refusal,
 * and the later ones are not run.
 */
#include "headless/ReplayCheck.h"

#include "game/ReplayPlayback.h"
#include "game/ReplayText.h"
#include "headless/ReplayFile.h"
#include "headless/ScriptRunner.h"
#include "save/MemoryFileSystem.h"

#include <algorithm>
#include <sstream>

namespace zorbel {

ReplayCheck checkReplay(const std::filesystem::path& file, const FileSystem& fileSystem)
{
    const std::string shown = file.string();
    const ReplayFileText read = readReplayFile(file, fileSystem);
    if (!read.text)
        return { read.refusal, {} };
    // The game's own reading and playing of a replay decides, as the replays window's does.
    const ReadReplay replay = readReplay(shown, *read.text);
    if (!replay.replay)
        return { replay.refusal, {} };
    if (auto mismatch = replayMismatch(shown, *replay.replay))
        return { std::move(mismatch), {} };

    // The match is played on a save folder in memory, so the replay writes nothing at all.
    const std::filesystem::path programFolder = "/zorbel-replay";
    MemoryFileSystem files(programFolder);
    std::ostringstream ignored;
    ScriptRunner runner({ .programFolder = programFolder, .seed = 1, .today = {} }, ignored, files);
    std::istringstream script(*read.text);
    std::ostringstream error;
    if (runner.run(script, error) != 0) {
        // The runner ends its messages with a line break, which must go before the reason is put
        // in brackets.
        std::string reason = error.str();
        while (!reason.empty() && reason.back() == '\n')
            reason.pop_back();
        return { "The replay " + shown + " does not reproduce its match (" + reason + ").", {} };
    }
    // Draws left over mean the match took another course than the recorded one, even though no
    // line failed.
    if (runner.drawsLeft())
        return { "The replay " + shown
                + " does not reproduce its match: it holds draws the match "
                  "never made.",
            {} };
    ReplayCheck check { std::nullopt, runner.stateLines() };
    // The script can run through without the match ending; the open end form shows that it did.
    const auto ended = std::ranges::find(
        check.finalState, std::pair<std::string, std::string>("FormEnd.open", "1"));
    if (ended == check.finalState.end())
        return { "The replay " + shown + " does not reach the end of its match.", {} };
    return check;
}

} // namespace zorbel
