/*
 * Hands each sound request to the kept board, then notes it for later questions.
 */
#include "headless/RecordingView.h"

namespace zorbel {

void RecordingView::playSound(Sound sound)
{
    KeptBoard::playSound(sound);
    m_lastSound = sound;
    ++m_soundCount;
    m_soundPlaying = true;
}

void RecordingView::stopSound()
{
    KeptBoard::stopSound();
    m_soundPlaying = false;
}

} // namespace zorbel
