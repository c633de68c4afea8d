#include "game/FollowedMatch.h"

#include "game/FilledNewGame.h"

namespace zorbel {

namespace {
constexpr std::string_view wentAnotherWay
    = "The match on this machine went another way than the host's, so it is abandoned.";
} // namespace

StartOutcome FollowedMatch::start(Game& game, const ReplaySetup& setup)
{
    const FilledNewGame filled = fillNewGame(game,
        { .players = 2,
            .name1 = setup.name1,
            .name2 = setup.name2,
            .minutes = setup.minutes,
            .timerOn = setup.timerOn });
    m_startedAt = m_scheduler.now();
    return game.start(filled.choices, setup.secondsPerTurn);
}

std::optional<std::string> FollowedMatch::follow(
    Game& game, const MatchStep& step, const ClickTaken& clickTaken)
{
    if (step.reachedAt < followedTo())
        return "The host's steps came out of order, so the match is abandoned.";
    m_hostDraws.insert(m_hostDraws.end(), step.draws.begin(), step.draws.end());
    for (const ReplayClick& click : step.clicks) {
        if (click.after < followedTo() || click.after > step.reachedAt)
            return "The host's steps came out of order, so the match is abandoned.";
        m_scheduler.advance(click.after - followedTo());
        if (!clickTaken(click.control))
            return std::string(wentAnotherWay);
        game.match().click(click.control);
    }
    m_scheduler.advance(step.reachedAt - followedTo());
    if (!m_draws.faithful())
        return std::string(wentAnotherWay);
    return std::nullopt;
}

} // namespace zorbel
