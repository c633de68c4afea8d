#pragma once

#include "core/RandomSource.h"

#include <deque>
#include <stdexcept>

namespace zorbel {

// Thrown when a queued value does not fit the draw it is given to: the script and the game
// disagree on the order of the draws.
class ScriptedDrawError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Returns queued values in draw order; once the queue is empty, draws from the fallback.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(RandomSource& fallback);

    void queue(int value) { m_queued.push_back(value); }
    bool empty() const { return m_queued.empty(); }

    int uniform(int lo, int hi) override;
    // Keeps runs repeatable: the fallback is never reseeded from the clock.
    void reseed() override { }

private:
    RandomSource& m_fallback;
    std::deque<int> m_queued;
};

} // namespace zorbel
