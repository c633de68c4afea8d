#include "core/SeededRandom.h"

#include <chrono>

namespace zorbel {

SeededRandom::SeededRandom(std::uint64_t seed, Reseeding reseeding)
    : m_engine(seed)
    , m_reseeding(reseeding)
{
}

int SeededRandom::uniform(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(m_engine);
}

void SeededRandom::reseed()
{
    if (m_reseeding == Reseeding::Never)
        return;
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::uint64_t>(ticks));
}

} // namespace zorbel
