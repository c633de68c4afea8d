#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zorbel {

struct MatchContext;
class SaveFolder;
class DateSource;

// The names and timer of the match as it was started, for when the saved setup cannot be read.
struct StartedMatch {
    std::string name1;
    std::string name2;
    bool timerOn = false;
};

// What the end notice of an untimed match says under the winner when its files were saved.
inline constexpr const char* practiceMatchNote = "Untimed matches are practice: they earn no "
                                                 "rank, statistics or records, and their scores "
                                                 "still enter the high-score table.";

// The last tick has run: the bounce goes dark and the end notice names the winner by the names
// given, with `sentence` under it (what the player must know of the files, or nothing), to
// applause.
void showMatchEnd(MatchContext& match, const std::string& name1, const std::string& name2,
    const std::string& sentence);

// The match is over: with the turn timer on both profiles and the records are updated, after
// every match the high scores, all saved together or not at all; then the bounce goes dark and the
// end notice names the winner, and says so when the match could not be saved. Returns that
// sentence. `keepReplay`, when given, runs once those files are saved, and only then; the sentence
// it returns when the replay could not be kept joins the notice but never undoes the saves.
std::optional<std::string> endOfGame(MatchContext& match, const SaveFolder& saveFolder,
    const DateSource& date, const StartedMatch& started,
    const std::function<std::optional<std::string>()>& keepReplay = {});

} // namespace zorbel
