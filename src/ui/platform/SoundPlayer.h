#pragma once

#include "audio/AudioChannel.h"
#include "core/Sound.h"

#include <QString>
#include <optional>

namespace zorbel {

// The game's sound effects: one channel, a new sound cutting off the one playing, silence when
// there is no audio device or the sound cannot be read. Each request reads its sound afresh.
class SoundPlayer {
public:
    // The sounds are read from `folder`, the embedded ones unless a test gives another.
    explicit SoundPlayer(AudioChannel& channel, QString folder = ":/sounds/");

    // Plays the sound in the background.
    void play(Sound sound);
    // Ends the sound playing, if any.
    void stop();
    // Options > Sound off: nothing plays, and the sound playing ends at once.
    void setSilenced(bool silenced);
    bool silenced() const { return m_silenced; }

    // The sound last started, for tests.
    std::optional<Sound> lastStarted() const { return m_lastStarted; }

private:
    AudioChannel& m_channel;
    QString m_folder;
    std::optional<Sound> m_lastStarted;
    bool m_silenced = false;
};

} // namespace zorbel
