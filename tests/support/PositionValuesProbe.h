#pragma once

#include "computer/PositionValues.h"

namespace zorbel {

// How the solve of the positions' worths went, for tests and benchmarks.
class PositionValuesProbe {
public:
    // Solved afresh.
    static PositionValues solve() { return PositionValues::solve(); }
    static int rounds(const PositionValues& values) { return values.m_rounds; }
    // How much the worths changed in the last round.
    static double lastChange(const PositionValues& values) { return values.m_lastChange; }
};

} // namespace zorbel
