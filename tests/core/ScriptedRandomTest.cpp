// Guards the scripted generator: queued values in draw order, refused outside the draw's range,
// the seeded fallback once the queue is empty.

#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(ScriptedRandom, ReturnsQueuedValuesInDrawOrderThenTheFallback)
{
    SeededRandom fallback(1, SeededRandom::Reseeding::Never);
    SeededRandom sameSeed(1, SeededRandom::Reseeding::Never);
    ScriptedRandom random(fallback);
    random.queue(3);
    random.queue(0);
    EXPECT_EQ(random.uniform(0, 6), 3);
    EXPECT_EQ(random.uniform(0, 6), 0);
    EXPECT_TRUE(random.empty());
    random.reseed();
    EXPECT_EQ(random.uniform(1, 1000), sameSeed.uniform(1, 1000));
}

TEST(ScriptedRandom, RefusesAValueOutsideTheDrawsRange)
{
    SeededRandom fallback(1, SeededRandom::Reseeding::Never);
    ScriptedRandom random(fallback);
    random.queue(6);
    EXPECT_THROW(random.uniform(0, 5), ScriptedDrawError);
    random.queue(0);
    EXPECT_THROW(random.uniform(1, 10), ScriptedDrawError);
}

} // namespace
} // namespace zorbel
