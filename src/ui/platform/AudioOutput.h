#pragma once

#include "ui/platform/WavImage.h"

namespace zorbel {

// The one sound channel: plays a sound in the background until it ends or is stopped.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // False when there is no device to play on.
    virtual bool hasDevice() const = 0;
    // Starts playing the image, which stays alive until the next start or stop.
    virtual void start(const WavImage& image) = 0;
    // Silences the channel at once.
    virtual void stop() = 0;
};

} // namespace zorbel
