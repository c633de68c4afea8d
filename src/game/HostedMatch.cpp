#include "game/HostedMatch.h"

namespace zorbel {

bool pressIsPlayers(int player, Control control, const MatchState& state)
{
    if (control == Control::bounce)
        return player == 1;
    return takesClicks(control) && state.player == player;
}

std::vector<Control> sidePresses(const Game& game, int player, ComputerStrength strength,
    RandomSource& ownChance, const ClickTaken& clickTaken)
{
    if (pressIsPlayers(player, Control::bounce, game.match().state())
        && clickTaken(Control::bounce))
        return { Control::bounce };
    return computerPresses(game.match().state(), player, strength, ownChance, clickTaken);
}

HostedMatch::HostedMatch(Game& game)
    : m_game(game)
{
    m_game.watchRecord(this);
}

HostedMatch::~HostedMatch()
{
    m_game.watchRecord(nullptr);
}

MatchStep HostedMatch::nextStep()
{
    MatchStep step = std::exchange(m_pending, MatchStep {});
    step.reachedAt = m_game.matchTime();
    if (!step.draws.empty() || !step.clicks.empty())
        m_eventfulSteps.push_back(step);
    return step;
}

std::vector<MatchStep> HostedMatch::stepsSince(Millis followedTo)
{
    std::vector<MatchStep> missed;
    for (const MatchStep& step : m_eventfulSteps) {
        if (step.reachedAt > followedTo)
            missed.push_back(step);
    }
    missed.push_back(nextStep());
    return missed;
}

bool HostedMatch::pressForGuest(Control control, const ClickTaken& clickTaken)
{
    if (!pressIsPlayers(2, control, m_game.match().state()) || !clickTaken(control))
        return false;
    m_game.match().click(control);
    return true;
}

void HostedMatch::drew(int value)
{
    m_pending.draws.push_back(value);
}

void HostedMatch::clicked(Control control, Millis sinceStart)
{
    m_pending.clicks.push_back({ sinceStart, control });
}

} // namespace zorbel
