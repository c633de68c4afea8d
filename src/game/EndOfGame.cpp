#include "game/EndOfGame.h"

#include "core/DateSource.h"
#include "game/HighScoreUpdate.h"
#include "game/MatchFiles.h"
#include "game/ProfileUpdate.h"
#include "game/RecordsUpdate.h"
#include "match/MatchContext.h"
#include "save/SaveFolder.h"

#include <algorithm>

namespace zorbel {

namespace {
GameValues valuesOf(const MatchContext& match, int points, Control stats, Control marks,
    Control bounces, Control freeKicks)
{
    return { points, match.counter(stats), match.counter(marks), match.counter(bounces),
        match.counter(freeKicks) };
}

// The setup saved when the match started names the players and its timer; the match's own
// memory stands in when that file has gone.
StartedMatch whoPlayed(const SaveFolder& saveFolder, const StartedMatch& started)
{
    const auto setup = saveFolder.readSetup();
    if (!setup)
        return started;
    return { setup->name1, setup->name2, setup->timeon };
}

// What the rank passes see: the two players as this match leaves them, and every other player as
// their profile stands. A profile that cannot be read is left out, and the player told; without
// the list of players the records could leave anyone out unsaid, so nothing is saved.
std::optional<RankPointsList> everyonesRankPoints(const SaveFolder& saveFolder, MatchFiles& files,
    const MatchResult& result, const PlayerProfile& updated1, const PlayerProfile& updated2)
{
    auto listed = saveFolder.listPlayerEntries();
    if (!listed) {
        files.cannotRead(saveFolder.playersFolder());
        return std::nullopt;
    }
    std::vector<ListedEntry> players = std::move(*listed);
    for (const std::string& player : { result.name1, result.name2 }) {
        if (std::ranges::find(players, player, &ListedEntry::name) == players.end())
            players.push_back({ player });
    }
    RankPointsList rankPoints;
    for (ListedEntry& player : players) {
        if (player.name == result.name1 || player.name == result.name2) {
            const int points
                = player.name == result.name2 ? updated2.rankPoints : updated1.rankPoints;
            rankPoints.emplace_back(std::move(player.name), points);
            continue;
        }
        const Loaded<PlayerProfile> profile = saveFolder.loadProfile(player);
        if (profile.state == FileState::unreadable)
            files.leaveOut(*saveFolder.profileFile(player.name));
        else // a garbled profile counts as a new one, as the two players' own do
            rankPoints.emplace_back(
                std::move(player.name), profile.value.value_or(PlayerProfile {}).rankPoints);
    }
    return rankPoints;
}

void updateProfilesAndRecords(const SaveFolder& saveFolder, MatchFiles& files,
    const MatchResult& result, int points1, int points2, const std::string& today)
{
    const auto path1 = saveFolder.profileFile(result.name1);
    const auto path2 = saveFolder.profileFile(result.name2);
    if (!path1 || !path2)
        return; // Start never lets such a name play
    // A missing or garbled profile counts as a new one.
    const PlayerProfile stored1
        = files.read(saveFolder.loadProfile(result.name1), *path1).value_or(PlayerProfile {});
    const PlayerProfile stored2
        = files.read(saveFolder.loadProfile(result.name2), *path2).value_or(PlayerProfile {});
    const PlayerProfile updated1
        = updateProfile(stored1, result.values1, stored2.rankLevel, points1 > points2);
    const PlayerProfile updated2
        = updateProfile(stored2, result.values2, stored1.rankLevel, points2 > points1);
    files.write(*path1, formatProfile(updated1));
    files.write(*path2, formatProfile(updated2));

    const auto rankPoints = everyonesRankPoints(saveFolder, files, result, updated1, updated2);
    if (!rankPoints)
        return;
    const auto records = files.read(saveFolder.loadRecords(), saveFolder.recordsFile());
    files.write(saveFolder.recordsFile(),
        formatScoreTable(updateRecords(records, result, *rankPoints, today)));
}

} // namespace

void showMatchEnd(MatchContext& match, const std::string& name1, const std::string& name2,
    const std::string& sentence)
{
    const MatchState& s = match.state;
    const std::string winner = s.finalPoints1 > s.finalPoints2 ? name1
        : s.finalPoints2 > s.finalPoints1                      ? name2
                                                               : "Great Game";
    match.disable(Control::bounce);
    match.view.setNoticeText(Notice::FormEnd, "Label2", winner);
    match.view.setNoticeText(Notice::FormEnd, "Label3", sentence);
    match.view.showNotice(Notice::FormEnd);
    match.view.playSound(Sound::applause);
}

std::optional<std::string> endOfGame(MatchContext& match, const SaveFolder& saveFolder,
    const DateSource& date, const StartedMatch& started,
    const std::function<std::optional<std::string>()>& keepReplay)
{
    const MatchState& s = match.state;
    const StartedMatch players = whoPlayed(saveFolder, started);
    const MatchResult result { players.name1, players.name2,
        valuesOf(match, s.finalPoints1, Control::statot1, Control::m1, Control::bc1, Control::fk1),
        valuesOf(
            match, s.finalPoints2, Control::statot2, Control::m2, Control::bc2, Control::fk2) };

    MatchFiles files(saveFolder);
    if (players.timerOn)
        updateProfilesAndRecords(
            saveFolder, files, result, s.finalPoints1, s.finalPoints2, date.today());
    const auto high = files.read(saveFolder.loadHighScores(), saveFolder.highFile());
    files.write(saveFolder.highFile(),
        formatScoreTable(updateHighScores(high, { date.today(), players.name1, s.finalPoints1 },
            { date.today(), players.name2, s.finalPoints2 })));
    const std::optional<std::string> saveProblem = files.save();
    std::string saving = saveProblem.value_or(files.notes());
    // A match not saved leaves every file as it was, its replay's folder too, as the player is
    // told.
    if (!saveProblem && keepReplay) {
        if (const auto replayProblem = keepReplay())
            saving += (saving.empty() ? "" : " ") + *replayProblem;
    }

    // The notice names the players as the board shows them. Under the winner it tells what went
    // wrong with the files, or else why an untimed match left no rank or record behind.
    if (saving.empty() && !players.timerOn)
        saving = practiceMatchNote;
    showMatchEnd(match, started.name1, started.name2, saving);
    return saveProblem;
}

} // namespace zorbel
