#pragma once

#include "core/RandomSource.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace zorbel {

// Every way a function of random draws can come out, with its chance: the function runs once for
// each sequence of draws it can make, on a random source that answers each draw in turn with every
// value of its range. So the odds of a rule come from the rule's own code, draws and all.
template <typename Outcome> struct Odds {
    Outcome outcome;
    double chance = 0;
};

class EveryDraw final : public RandomSource {
public:
    // A rule that draws again until it likes the result could draw for ever: a sequence longer
    // than `longest` draws is left out, and the chances of the rest are scaled to add up to 1.
    explicit EveryDraw(std::size_t longest)
        : m_longest(longest)
    {
    }

    // The outcomes of `rule(RandomSource&)`, each once, in the order first met.
    template <typename Rule> auto oddsOf(Rule rule)
    {
        using Outcome = decltype(rule(*this));
        std::vector<Odds<Outcome>> odds;
        double kept = 0;
        m_path.clear();
        do {
            m_depth = 0;
            try {
                Outcome outcome = rule(*this);
                const double chance = chanceOfPath();
                kept += chance;
                add(odds, std::move(outcome), chance);
            } catch (const TooLong&) {
                // Left out: its chance goes to the others when they are scaled.
            }
            m_path.resize(m_depth);
        } while (nextPath());
        for (Odds<Outcome>& each : odds)
            each.chance /= kept;
        return odds;
    }

    int uniform(int lo, int hi) override;
    void reseed() override { }

private:
    struct TooLong { };
    struct Draw {
        int value;
        int lo;
        int hi;
    };

    double chanceOfPath() const;
    // The next sequence of draws in order, as an odometer turns; false after the last.
    bool nextPath();

    template <typename Outcome>
    static void add(std::vector<Odds<Outcome>>& odds, Outcome outcome, double chance)
    {
        for (Odds<Outcome>& each : odds) {
            if (each.outcome == outcome) {
                each.chance += chance;
                return;
            }
        }
        odds.push_back({ std::move(outcome), chance });
    }

    std::size_t m_longest;
    std::vector<Draw> m_path; // the draws of the run under way, as far as it has gone
    std::size_t m_depth = 0;
};

} // namespace zorbel
