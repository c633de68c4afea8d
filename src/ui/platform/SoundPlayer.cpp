#include "ui/platform/SoundPlayer.h"

#include "ui/platform/ResourceFiles.h"
#include "ui/platform/WavImage.h"

#include <QFile>
#include <QResource>
#include <utility>

namespace zorbel {

SoundPlayer::SoundPlayer(AudioChannel& channel, QString folder)
    : m_channel(channel)
    , m_folder(std::move(folder))
{
}

void SoundPlayer::play(Sound sound)
{
    // Nothing is read while nothing can be heard.
    if (m_silenced || !m_channel.hasDevice())
        return;
    const QString path = m_folder + soundName(sound);
    // An embedded sound stored as it is plays from the program's own bytes: no copy is made, and
    // only the part already played is ever read in.
    const QResource embedded(path);
    std::optional<WavImage> image;
    if (embedded.isValid() && embedded.compressionAlgorithm() == QResource::NoCompression) {
        image = parseWavImage(QByteArray::fromRawData(
                                  reinterpret_cast<const char*>(embedded.data()), embedded.size()),
            WavSamples::inPlace);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        image = parseWavImage(file.readAll());
    }
    if (!image)
        return;
    m_channel.play(image->samples, image->sampleRate, image->channels, image->bitsPerSample);
    m_lastStarted = sound;
}

void SoundPlayer::stop()
{
    m_channel.stop();
}

void SoundPlayer::setSilenced(bool silenced)
{
    m_silenced = silenced;
    if (silenced)
        stop();
}

} // namespace zorbel
