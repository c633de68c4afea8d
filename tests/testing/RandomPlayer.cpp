#include "testing/RandomPlayer.h"

#include <vector>

namespace zorbel {

namespace {
constexpr Control clickable[] = { Control::bounce, Control::roll, Control::swap, Control::kick,
    Control::up1, Control::down1, Control::lefty1, Control::right1, Control::up2, Control::down2,
    Control::lefty2, Control::right2 };
}

RandomPlayer::RandomPlayer(
    Match& match, const RecordingView& view, VirtualScheduler& scheduler, std::uint64_t seed)
    : m_match(match)
    , m_view(view)
    , m_scheduler(scheduler)
    , m_choices(seed)
{
}

void RandomPlayer::step()
{
    std::vector<Control> offered;
    for (Control control : clickable) {
        const RecordingView::ControlState& shown = m_view.control(control);
        if (shown.enabled && shown.visible)
            offered.push_back(control);
    }
    auto chance = [this](int outOf) {
        return std::uniform_int_distribution<int>(1, outOf)(m_choices) == 1;
    };
    if (offered.empty() || chance(4)) {
        // Mostly short waits; one in twenty long enough to lose the ball on time.
        const int longest = chance(20) ? 12000 : 700;
        m_scheduler.advance(std::uniform_int_distribution<int>(1, longest)(m_choices));
        return;
    }
    const auto pick = std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(m_choices);
    m_match.click(offered[pick]);
}

} // namespace zorbel
