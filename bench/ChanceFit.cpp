// Counts how the margin moves a minute of the game clock in matches between computers, for every
// pairing of strengths: the table the chance to win is built on. Run it by hand as
//   build/bench/zorbel_chance_fit MATCHES SEED > src/computer/MinuteSwings.inc
// (20,000 matches a pairing, seed 7, made the table the game holds).

#include "computer/MinuteSwings.h"
#include "headless/ComputerMatches.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace zorbel;

// The margin at each whole minute and at the end, and how much it moved from one to the next.
class SwingCounter final : public MatchWatcher {
public:
    void atWholeMinute(const MatchState& s) override
    {
        count(
            s.counters[static_cast<int>(Control::t1)] - s.counters[static_cast<int>(Control::t2)]);
    }
    void matchOver(int margin) override
    {
        count(margin);
        m_lastMargin.reset();
    }
    const std::array<MinuteSwings, standingCount>& swings() const { return m_swings; }

private:
    void count(int margin)
    {
        if (m_lastMargin) {
            const int swing = std::clamp(margin - *m_lastMargin, -largestSwing, largestSwing);
            const auto standing = static_cast<std::size_t>(standingAt(*m_lastMargin));
            m_swings[standing][static_cast<std::size_t>(swing + largestSwing)] += 1;
        }
        m_lastMargin = margin;
    }
    std::array<MinuteSwings, standingCount> m_swings {};
    std::optional<int> m_lastMargin;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zorbel_chance_fit MATCHES SEED\n", stderr);
        return 1;
    }
    const int matchCount = std::atoi(argv[1]);
    const std::uint64_t seed = std::stoull(argv[2]);
    std::printf(
        "// How player 1's margin moved a minute of the game clock, by pairing: the minutes "
        "that moved it\n// by -%d to +%d points (the ends take in larger moves), player 1 behind, "
        "level and "
        "ahead as\n// they began, from zorbel_chance_fit %d %llu.\n",
        largestSwing, largestSwing, matchCount, static_cast<unsigned long long>(seed));
    for (const auto& [player1, player2] : measuredPairings) {
        SwingCounter counter;
        playComputerMatches({ player1, player2, matchCount, seed }, &counter);
        std::printf("{ ComputerStrength::%s, ComputerStrength::%s, {{",
            strengthEnumerator(player1).data(), strengthEnumerator(player2).data());
        for (const MinuteSwings& swings : counter.swings()) {
            std::printf("\n  {");
            for (const long long minutes : swings)
                std::printf(" %lld,", minutes);
            std::printf(" },");
        }
        std::printf(" }} },\n");
    }
    return 0;
}
