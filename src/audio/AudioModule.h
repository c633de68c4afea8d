#pragma once

#include "audio/AudioChannel.h"

#include <QtPlugin>
#include <memory>

namespace zorbel {

// The sound on Qt Multimedia, in a module of its own that the game loads when the first sound is
// asked for, so that starting the game neither loads the audio libraries nor opens the device.
class AudioModule {
public:
    virtual ~AudioModule() = default;
    virtual std::unique_ptr<AudioChannel> openChannel() = 0;
};

} // namespace zorbel

#define ZorbelAudioModule_iid "example.zorbel.Zorbel.AudioModule/1"
Q_DECLARE_INTERFACE(zorbel::AudioModule, ZorbelAudioModule_iid)
