#pragma once

#include "audio/AudioChannel.h"

#include <QString>
#include <memory>

class QPluginLoader;

namespace zorbel {

// The sound channel of the audio module, on the system's default audio output. Qt Multimedia,
// which plays it, comes in the module, loaded when a sound is first asked for; without the module
// there is silence, as without a device.
class AudioModuleChannel final : public AudioChannel {
public:
    // `module` is the audio module's file; empty for where the program finds it.
    explicit AudioModuleChannel(QString module = {});
    ~AudioModuleChannel() override;

    bool hasDevice() const override;
    void play(const QByteArray& samples, int sampleRate, int channels, int bitsPerSample) override;
    void stop() override;

    // Whether the audio module is in, for tests.
    bool loaded() const { return m_channel != nullptr; }

private:
    // The module's channel, loaded on the first call; null without the module.
    AudioChannel* channel() const;

    QString m_module;
    mutable std::unique_ptr<QPluginLoader> m_loader;
    mutable std::unique_ptr<AudioChannel> m_channel;
};

} // namespace zorbel
