#pragma once

#include "audio/AudioChannel.h"

namespace zorbel::testing {

// A sound channel that only remembers what it was asked to do.
class FakeAudioChannel final : public AudioChannel {
public:
    bool hasDevice() const override { return device; }
    void play(const QByteArray& samples, int, int, int) override
    {
        playing = samples;
        ++starts;
    }
    void stop() override { playing.clear(); }

    bool device = true;
    QByteArray playing;
    int starts = 0;
};

} // namespace zorbel::testing
