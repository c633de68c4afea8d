#pragma once

#include "match/KeptBoard.h"

#include <optional>

namespace zorbel {

// A board without a window: keeps what the match last showed on every control, the open notices
// and the sounds started. The headless runner's board, and the tests' and benchmarks' too.
class RecordingView final : public KeptBoard {
public:
    void playSound(Sound sound) override;
    void stopSound() override;

    std::optional<Sound> lastSound() const { return m_lastSound; }
    int soundCount() const { return m_soundCount; }
    // False after a stop request, until the next sound starts.
    bool soundPlaying() const { return m_soundPlaying; }

private:
    std::optional<Sound> m_lastSound;
    int m_soundCount = 0;
    bool m_soundPlaying = false;
};

} // namespace zorbel
