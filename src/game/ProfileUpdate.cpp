#include "game/ProfileUpdate.h"

#include "game/RankTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zorbel {

namespace {
// Average score and average Stats that hold a level up.
constexpr int performanceBar = 150;

// A hand-edited profile may hold any number a line can, up to the largest whole number: sums of
// such numbers are taken in a wider type, and what the profile keeps is brought back within what
// its lines can hold. A profile the game wrote never comes near either end.
using WideSum = std::int64_t;

int withinLine(WideSum value)
{
    return static_cast<int>(std::clamp<WideSum>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

int runningAverage(int storedAverage, int value)
{
    // Half of two whole numbers always lies between them, so only the sum needs the wider type.
    // The default rounding mode rounds an exact half to the even neighbour.
    return static_cast<int>(
        std::nearbyint(static_cast<double>(WideSum { storedAverage } + value) / 2.0));
}

PlayerProfile updateProfile(
    PlayerProfile profile, const GameValues& values, int opponentStoredLevel, bool won)
{
    const bool firstTimedMatch = profile.rankLevel == 0;
    if (firstTimedMatch)
        profile.rankLevel = beginnerLevel;

    const bool promotedByWin
        = won && profile.rankLevel < proLevel && opponentStoredLevel >= profile.rankLevel;
    if (promotedByWin)
        profile.rankLevel += levelStep;

    for (std::size_t i = 0; i < gameValueCount; ++i)
        profile.averages[i]
            = firstTimedMatch ? values[i] : runningAverage(profile.averages[i], values[i]);

    const WideSum performance
        = WideSum { profile.average(GameValue::score) } + profile.average(GameValue::stats);
    if (!promotedByWin) {
        if (performance < performanceBar && profile.rankLevel > beginnerLevel)
            profile.rankLevel -= levelStep;
        else if (performance >= performanceBar && profile.rankLevel < proLevel)
            profile.rankLevel += levelStep;
    }

    profile.rankPoints = withinLine(profile.rankLevel + performance);
    for (std::size_t i = 0; i < gameValueCount; ++i)
        profile.bests[i] = std::max(profile.bests[i], values[i]);
    return profile;
}

} // namespace zorbel
