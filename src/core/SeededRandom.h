#pragma once

#include "core/RandomSource.h"

#include <cstdint>
#include <random>

namespace zorbel {

// A uniform generator from a seed. Reseeding takes a new seed from the time of day, unless the
// generator is pinned to its first seed so that a run can be repeated.
class SeededRandom final : public RandomSource {
public:
    enum class Reseeding { FromTimeOfDay, Never };

    SeededRandom(std::uint64_t seed, Reseeding reseeding);

    int uniform(int lo, int hi) override;
    void reseed() override;

private:
    std::mt19937_64 m_engine;
    Reseeding m_reseeding;
};

} // namespace zorbel
