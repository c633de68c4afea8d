#include "testing/RandomPlayer.h"

#include <array>
#include <iterator>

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
    // Gathered in place: a step runs thousands of times a match, and a list on the heap would
    // weigh on the benchmarks that play whole matches.
    std::array<Control, std::size(clickable)> offered {};
    std::size_t offeredCount = 0;
    for (Control control : clickable) {
        const RecordingView::ControlState& shown = m_view.control(control);
        if (shown.enabled && shown.visible)
            offered[offeredCount++] = control;
    }
    auto chance = [this](int outOf) {
        return std::uniform_int_distribution<int>(1, outOf)(m_choices) == 1;
    };
    if (offeredCount == 0 || chance(4)) {
        // Mostly short waits; one in twenty long enough to lose the ball on time.
        const int longest = chance(20) ? 12000 : 700;
        m_scheduler.advance(std::uniform_int_distribution<int>(1, longest)(m_choices));
        return;
    }
    const auto pick = std::uniform_int_distribution<std::size_t>(0, offeredCount - 1)(m_choices);
    m_match.click(offered[pick]);
}

} // namespace zorbel
