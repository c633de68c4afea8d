#pragma once

#include <QByteArray>

namespace zorbel {

// The game's one sound channel, which the sound player plays through: one sound at a time, in the
// background. The audio module's channel plays on the system's default audio output.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;
    // False when there is no device to play on.
    virtual bool hasDevice() const = 0;
    // Plays PCM samples in the background until they end or are stopped; the samples stay alive
    // until the next play or stop.
    virtual void play(const QByteArray& samples, int sampleRate, int channels, int bitsPerSample)
        = 0;
    // Silences the channel at once.
    virtual void stop() = 0;
};

} // namespace zorbel
