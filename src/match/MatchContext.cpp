#include "match/MatchContext.h"

#include "match/BoardLayout.h"

#include <string>

namespace zorbel {

namespace {
constexpr Control ballLooks[] = { Control::ball1, Control::ball2, Control::ball3, Control::ballt,
    Control::ballb, Control::balltl, Control::balltr, Control::ballbl, Control::ballbr };
}

MatchContext::MatchContext(
    Scheduler& scheduler, RandomSource& random, MatchView& view, MatchHost& host)
    : timers(scheduler)
    , random(random)
    , view(view)
    , host(host)
{
}

void MatchContext::setCounter(Control label, int value)
{
    state.counters[static_cast<int>(label)] = value;
    view.setText(label, std::to_string(value));
}

void MatchContext::placeBall(Square square)
{
    state.ball = square;
    moveTo(Control::ball1, square);
}

void MatchContext::showPadArrows()
{
    for (Control arrow : padArrows)
        show(arrow);
}

void MatchContext::setPadArrowsEnabled(bool enabled)
{
    for (Control arrow : padArrows)
        view.setEnabled(arrow, enabled);
}

void MatchContext::showBallAs(Control look)
{
    for (Control other : ballLooks) {
        if (other != look)
            hide(other);
    }
    moveTo(look, state.ball);
    show(look);
}

void MatchContext::openUmpireNotice(Notice notice)
{
    view.showNotice(notice);
    view.playSound(umpireCall(random.uniform(0, umpireCallCount - 1)));
}

void MatchContext::pointArrowAt(int player)
{
    view.setText(Control::arrow, player == 1 ? "<" : ">");
    moveTo(Control::arrow, arrowPlace(state.ball, player));
}

} // namespace zorbel
