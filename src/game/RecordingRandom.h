#pragma once

#include "core/RandomSource.h"
#include "game/MatchRecorder.h"

namespace zorbel {

// The game's generator as the match sees it: every value drawn is also written into the match's
// record.
class RecordingRandom final : public RandomSource {
public:
    RecordingRandom(RandomSource& source, MatchRecorder& recorder)
        : m_source(source)
        , m_recorder(recorder)
    {
    }

    int uniform(int lo, int hi) override
    {
        const int value = m_source.uniform(lo, hi);
        m_recorder.drew(value);
        return value;
    }
    void reseed() override { m_source.reseed(); }

private:
    RandomSource& m_source;
    MatchRecorder& m_recorder;
};

} // namespace zorbel
