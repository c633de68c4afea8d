#pragma once

#include "ui/platform/AudioOutput.h"

namespace zorbel::testing {

// An audio output that only remembers what it was asked to do.
class FakeAudioOutput final : public AudioOutput {
public:
    bool hasDevice() const override { return device; }
    void start(const WavImage& image) override
    {
        playing = image.samples;
        ++starts;
    }
    void stop() override { playing.clear(); }

    bool device = true;
    QByteArray playing;
    int starts = 0;
};

} // namespace zorbel::testing
