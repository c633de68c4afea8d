#pragma once

#include "computer/ComputerPresses.h"
#include "game/Game.h"
#include "game/NetworkMessages.h"

#include <vector>

namespace zorbel {

// Whose press a control is in a match of two machines: the centre bounce is the host's, player
// one's; Roll, Swap, Kick and the pads are the player's whose turn it is.
bool pressIsPlayers(int player, Control control, const MatchState& state);

// What the computer presses for a side of a match of two machines: the centre bounce for the host,
// else its kicks at `strength` (see `computerPresses`).
std::vector<Control> sidePresses(const Game& game, int player, ComputerStrength strength,
    RandomSource& ownChance, const ClickTaken& clickTaken);

// The host's side of a match played over the network: its game decides the match, everything that
// decides it goes to the guest as steps, and the guest's presses reach the match only where they
// are the guest's to make.
class HostedMatch final : private RecordWatcher {
public:
    explicit HostedMatch(Game& game);
    ~HostedMatch();
    HostedMatch(const HostedMatch&) = delete;
    HostedMatch& operator=(const HostedMatch&) = delete;

    // Every draw and click since the step before, up to the match's time now.
    MatchStep nextStep();
    // What a guest that had followed the match to `followedTo` has missed: the steps after it that
    // carried draws or clicks, then one up to now.
    std::vector<MatchStep> stepsSince(Millis followedTo);
    // The guest's press, taken as a click on the host's board when it is the guest's to make and
    // the board takes it; false when it is not taken.
    bool pressForGuest(Control control, const ClickTaken& clickTaken);

private:
    void drew(int value) override;
    void clicked(Control control, Millis sinceStart) override;

    Game& m_game;
    MatchStep m_pending;
    std::vector<MatchStep> m_eventfulSteps;
};

} // namespace zorbel
