#pragma once

#include "core/RandomSource.h"
#include "core/SeededRandom.h"

#include <cstddef>
#include <vector>

namespace zorbel {

// The draws a match was played with, handed out in the order they were made: a replay's record, or
// the host's draws as they arrive, which the list grows by. A draw past the list, or a value out of
// the draw's range, means the match has gone another way than it was played; it goes on with draws
// of chance, so that no rule waits for ever on a draw that repeats (a bounce redraws while the two
// draws tie), and is refused.
class RecordedDraws final : public RandomSource {
public:
    explicit RecordedDraws(const std::vector<int>& draws)
        : m_draws(draws)
    {
    }

    int uniform(int lo, int hi) override
    {
        if (m_faithful && m_next < m_draws.size() && m_draws[m_next] >= lo && m_draws[m_next] <= hi)
            return m_draws[m_next++];
        m_faithful = false;
        return m_chance.uniform(lo, hi);
    }
    void reseed() override { }

    bool faithful() const { return m_faithful; }
    bool allDrawn() const { return m_next == m_draws.size(); }

private:
    const std::vector<int>& m_draws;
    std::size_t m_next = 0;
    bool m_faithful = true;
    SeededRandom m_chance { 1, SeededRandom::Reseeding::Never };
};

} // namespace zorbel
