#pragma once

#include "ui/platform/QtScheduler.h"

namespace zorbel::testing {

// A real clock for the program's scheduler that moves only when a test or a handler moves it: a
// handler that moves it on is one that kept the event loop busy that long, and nothing waits for
// real time to pass.
struct HandClock {
    QtScheduler::RealClock reader()
    {
        return [this] { return time; };
    }

    Millis time = 0;
};

} // namespace zorbel::testing
