/*
 * Holds what the two sides of a network match share: the sentences they print or send, the exit
 * status for a failure, and the setting up of a game that has a recording view in place of a
 * window. Nothing here touches the connection itself.
 */
#include "headless/NetworkSideGame.h"

#include <ctime>
#include <ostream>

namespace zorbel {

namespace {
// Today's date as the game writes it, unless the command line fixes it.
FixedDate dateOf(const std::string& today)
{
    if (!today.empty())
        return FixedDate(today);
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // The date takes ten characters and its terminator, so 16 is enough.
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return FixedDate(text);
}
} // namespace

std::string networkVersion()
{
    return ZORBEL_VERSION;
}

std::string versionsDiffer(const std::string& other)
{
    return "This machine plays Zorbel " + networkVersion() + " and the other Zorbel " + other
        + ": both need the same version.";
}

std::string scoreLine(const Game& game, const std::string& name1, const std::string& name2)
{
    const MatchState& s = game.match().state();
    return name1 + ' ' + std::to_string(s.finalPoints1) + ", " + name2 + ' '
        + std::to_string(s.finalPoints2);
}

std::string startProblems(const StartOutcome& outcome)
{
    std::string sentence = "The match could not start on this machine.";
    // Each problem is added after a space, so it should be a sentence of its own.
    for (const std::string& problem : outcome.problems)
        sentence += ' ' + problem;
    return sentence;
}

std::string whyTheConnectionEnded(const MatchLink::Received& received)
{
    // The link's own sentence comes first; the guesses below serve only when it gave none.
    if (!received.sentence.empty())
        return received.sentence;
    if (received.outcome == MatchLink::Received::Outcome::timedOut)
        return "The other machine went silent, so the connection was ended.";
    return "The other machine's messages came out of order, so the connection was ended.";
}

int failWith(std::ostream& err, const std::string& sentence)
{
    err << sentence << '\n';
    return 1;
}

// The view and the date are declared ahead of the game, so both exist when it is built. clickTaken
// captures this object's address, so a SideGame has to stay where it was made.
SideGame::SideGame(const NetworkSideOptions& options, Scheduler& scheduler, RandomSource& draws)
    : date(dateOf(options.today))
    , game(scheduler, draws, view, options.programFolder, date)
{
}

} // namespace zorbel
