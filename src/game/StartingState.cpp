#include "game/StartingState.h"

#include "game/MatchFields.h"
#include "match/MatchContext.h"

#include <algorithm>

namespace zorbel {

namespace {
constexpr std::string_view intervalSuffix = ".interval";

// The timer whose interval the name stands for, or null.
const MatchTimer* timerOfInterval(std::string_view name)
{
    if (!name.ends_with(intervalSuffix))
        return nullptr;
    name.remove_suffix(intervalSuffix.size());
    const auto timers = matchTimers();
    const auto found = std::ranges::find(timers, name, &MatchTimer::name);
    return found == timers.end() ? nullptr : &*found;
}
} // namespace

bool isStartingStateName(std::string_view name)
{
    return matchFieldByName(name) || timerOfInterval(name);
}

bool setStartingState(MatchContext& match, std::string_view name, int value)
{
    if (const MatchField* field = matchFieldByName(name))
        return field->set(match.state, value);
    if (const MatchTimer* timer = timerOfInterval(name); timer && value > 0) {
        (match.timers.*(timer->timer)).setInterval(value);
        return true;
    }
    return false;
}

StartingState leftOverState(const MatchContext& started, const MatchContext& fresh)
{
    StartingState left;
    for (const MatchField& field : matchFields()) {
        if (field.get(started.state) != field.get(fresh.state))
            left.emplace_back(field.name, field.get(started.state));
    }
    for (const MatchTimer& timer : matchTimers()) {
        const Millis interval = (started.timers.*(timer.timer)).interval();
        if (interval != (fresh.timers.*(timer.timer)).interval())
            left.emplace_back(
                std::string(timer.name) + std::string(intervalSuffix), static_cast<int>(interval));
    }
    return left;
}

} // namespace zorbel
