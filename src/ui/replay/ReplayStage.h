#pragma once

namespace zorbel {

class ReplayPlayback;

// The main board as a replay borrows it.
class ReplayStage {
public:
    virtual ~ReplayStage() = default;
    // Puts whatever the board shows aside and shows the replay there instead, until `putBack`.
    virtual void show(ReplayPlayback& playback) = 0;
    // The board as it was before the replay began; nothing when no replay is shown.
    virtual void putBack() = 0;
};

} // namespace zorbel
