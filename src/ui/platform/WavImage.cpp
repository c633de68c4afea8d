/*
 * Walks the chunks of a RIFF file held in memory until it has met a PCM format and then the
 * samples, and hands both back as one image. Numbers are read as little-endian whatever the
 * machine, and a file that breaks a rule on the way gives nothing.
 */
#include "ui/platform/WavImage.h"

#include <QtEndian>

namespace zorbel {

namespace {
quint32 read32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

quint16 read16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}
} // namespace

std::optional<WavImage> parseWavImage(const QByteArray& file, WavSamples samples)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavImage image;
    bool haveFormat = false;
    // Chunks follow one another: "fmt " tells the format, "data" holds the samples.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = read32(file, at + 4);
        const qsizetype body = at + 8;
        // A chunk that claims more bytes than are left spoils the whole file, even one that would
        // only be skipped.
        if (size > file.size() - body)
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (read16(file, body) != 1) // PCM only
                return std::nullopt;
            image.channels = read16(file, body + 2);
            image.sampleRate = static_cast<int>(read32(file, body + 4));
            image.bitsPerSample = read16(file, body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            image.samples = samples == WavSamples::inPlace
                ? QByteArray::fromRawData(file.constData() + body, size)
                : file.mid(body, size);
            if (image.channels < 1 || image.sampleRate < 1
                || (image.bitsPerSample != 8 && image.bitsPerSample != 16))
                return std::nullopt;
            return image;
        }
        // A chunk of odd size is followed by one pad byte: a body of 5 bytes at 20 puts the next
        // chunk at 26.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

} // namespace zorbel
