#include "match/Celebration.h"

#include "match/HandOver.h"
#include "match/MatchContext.h"

namespace zorbel::celebration {

namespace {
constexpr int flashes = 5;
constexpr int restStep = 2 * flashes + 1;
constexpr int finishStep = restStep + 1;

void openNotice(MatchContext& match)
{
    const Landing landing = match.state.landing;
    if (landing == Landing::goal) {
        match.view.showNotice(Notice::FormGoal);
        match.view.playSound(Sound::crowd);
    } else if (landing == Landing::leftBehind) {
        match.view.showNotice(Notice::FormPoint1);
        match.view.playSound(Sound::yeah);
    } else {
        match.view.showNotice(Notice::FormPoint2);
        match.view.playSound(Sound::giggle);
    }
}

void finish(MatchContext& match)
{
    MatchState& s = match.state;
    match.view.closeNotice(Notice::FormGoal);
    match.view.closeNotice(Notice::FormPoint1);
    match.view.closeNotice(Notice::FormPoint2);
    s.celebrationStep = 1;
    match.timers.celebrationTimer.stop();
    if (s.pauseOutlivedQuarter) {
        // The quarter ended meanwhile: the next one starts only with the bounce.
        s.pauseOutlivedQuarter = false;
        return;
    }

    const bool goal = s.landing == Landing::goal;
    if (!goal)
        match.show(Control::ball1);
    match.showPadArrows();
    match.enable(Control::roll);
    match.disable(Control::kick);
    match.disable(Control::swap);
    if (goal) {
        match.hide(Control::ball1);
        match.hide(Control::arrow);
        match.disable(Control::roll);
        match.show(Control::bounce);
        match.enable(Control::bounce);
    } else {
        // The flight gave the kick-in to the defenders.
        giveBallTo(match, s.player);
    }
}
} // namespace

void tick(MatchContext& match)
{
    MatchState& s = match.state;
    const bool goal = s.landing == Landing::goal;
    if (s.celebrationStep == 1)
        openNotice(match);
    match.timers.celebrationTimer.setInterval(150);
    if (s.celebrationStep <= 2 * flashes) {
        if (s.celebrationStep % 2 == 1) {
            match.show(goal ? Control::goal : Control::behind);
        } else {
            match.hide(Control::goal);
            match.hide(Control::behind);
        }
    }
    s.celebrationStep += 1;
    if (s.celebrationStep == restStep)
        match.timers.celebrationTimer.setInterval(goal ? 1500 : 500);
    if (s.celebrationStep == finishStep)
        finish(match);
}

} // namespace zorbel::celebration
