#include "computer/ComputerPresses.h"

#include "computer/ComputerPlan.h"
#include "core/VirtualScheduler.h"
#include "match/KeptBoard.h"
#include "match/MatchContext.h"
#include "match/PadArrow.h"

namespace zorbel {

namespace {
// The game around the copy of the match the computer plans on: nothing of it is ever asked for.
class PlanningHost final : public MatchHost {
public:
    std::string playerName(int) override { return {}; }
    void endOfGame() override { }
};

// The plan for the dice as thrown, made on a copy of the match.
MatchState plannedKick(const MatchState& state, ComputerStrength strength, RandomSource& ownChance)
{
    VirtualScheduler scheduler;
    KeptBoard board;
    PlanningHost host;
    MatchContext copy(scheduler, ownChance, board, host);
    copy.state = state;
    computerPlan::plan(copy, strength);
    return copy.state;
}
} // namespace

std::vector<Control> computerPresses(const MatchState& state, int player, ComputerStrength strength,
    RandomSource& ownChance, const ClickTaken& clickTaken)
{
    if (state.player != player)
        return {};
    if (clickTaken(Control::roll))
        return { Control::roll };
    if (!clickTaken(Control::kick))
        return {};
    const MatchState plan = plannedKick(state, strength, ownChance);
    std::vector<Control> presses;
    if (plan.firstLegSteps != state.firstLegSteps)
        presses.push_back(Control::swap);
    presses.push_back(padArrowFor(1, plan.firstDirection));
    presses.push_back(padArrowFor(2, plan.secondDirection));
    presses.push_back(Control::kick);
    return presses;
}

} // namespace zorbel
