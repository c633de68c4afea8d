// Guards the pausable clock: paused, its time stands and nothing rings; resumed, every call is as
// far ahead as it was, on its own time, and a call that pauses the clock holds back the rest.

#include "core/PausableScheduler.h"
#include "core/Timer.h"
#include "core/VirtualScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zorbel {
namespace {

TEST(PausableScheduler, FollowsTheOuterClockUntilPaused)
{
    VirtualScheduler outer;
    outer.advance(500);
    PausableScheduler clock(outer);
    EXPECT_EQ(clock.now(), 500);
    Timer timer(clock, "beat", 100);
    std::vector<Millis> rang;
    timer.onTick([&] { rang.push_back(clock.now()); });
    timer.start();
    outer.advance(250);
    EXPECT_EQ(rang, (std::vector<Millis> { 600, 700 }));
}

TEST(PausableScheduler, PausedTimeStandsAndEveryCallWaitsAsFarAheadAsItWas)
{
    VirtualScheduler outer;
    PausableScheduler clock(outer);
    Timer timer(clock, "beat", 100);
    std::vector<std::pair<Millis, Millis>> rang; // its own time, the outer time
    timer.onTick([&] { rang.emplace_back(clock.now(), outer.now()); });
    timer.start();
    outer.advance(130);
    clock.pause();
    outer.advance(1000);
    EXPECT_EQ(clock.now(), 130);
    EXPECT_EQ(rang.size(), 1u) << "nothing rings while paused";
    clock.resume();
    outer.advance(70);
    ASSERT_EQ(rang.size(), 2u);
    EXPECT_EQ(rang.back(), (std::pair<Millis, Millis> { 200, 1200 }));
    // Pausing twice or resuming twice changes nothing.
    clock.resume();
    clock.pause();
    clock.pause();
    outer.advance(500);
    clock.resume();
    outer.advance(100);
    EXPECT_EQ(rang.back(), (std::pair<Millis, Millis> { 300, 1800 }));
}

TEST(PausableScheduler, ACallThatPausesTheClockHoldsBackTheCallsDueWithIt)
{
    VirtualScheduler outer;
    PausableScheduler clock(outer);
    Timer first(clock, "first", 100);
    Timer second(clock, "second", 100);
    std::vector<std::string> rang;
    first.onTick([&] {
        rang.emplace_back("first");
        clock.pause();
    });
    second.onTick([&] { rang.emplace_back("second"); });
    first.start();
    second.start();
    outer.advance(100);
    EXPECT_EQ(rang, (std::vector<std::string> { "first" }));
    clock.resume();
    outer.advance(0);
    EXPECT_EQ(rang, (std::vector<std::string> { "first", "second" }));
}

} // namespace
} // namespace zorbel
