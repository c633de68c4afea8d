#pragma once

#include "ui/platform/AudioOutput.h"

#include <QString>
#include <memory>

class QPluginLoader;

namespace zorbel {

class AudioChannel;

// The sound channel on the system's default audio output. Qt Multimedia, which plays it, comes in
// the audio module, loaded when a sound is first asked for; without the module there is silence,
// as without a device.
class QtAudioOutput final : public AudioOutput {
public:
    // `module` is the audio module's file; empty for where the program finds it.
    explicit QtAudioOutput(QString module = {});
    ~QtAudioOutput() override;

    bool hasDevice() const override;
    void start(const WavImage& image) override;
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
