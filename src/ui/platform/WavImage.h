#pragma once

#include <QByteArray>
#include <optional>

namespace zorbel {

// A WAV file's PCM samples and their format, as the sound player needs them.
struct WavImage {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray samples;

    double seconds() const
    {
        return sampleRate > 0
            ? double(samples.size()) / (sampleRate * channels * (bitsPerSample / 8))
            : 0.0;
    }
};

// Where the image's samples stand: in a copy of their own, or in the file's bytes themselves,
// which must then outlive the image (the program's embedded sounds do).
enum class WavSamples { copied, inPlace };

// Nothing unless the bytes are an uncompressed PCM WAV file.
std::optional<WavImage> parseWavImage(
    const QByteArray& file, WavSamples samples = WavSamples::copied);

} // namespace zorbel
