#pragma once

#include "game/ReplayText.h"

#include <string>

namespace zorbel {

struct MatchContext;

// Told of each draw and click as the record takes it down, so a match can be passed on as it is
// played.
class RecordWatcher {
public:
    virtual void drew(int value) = 0;
    // `sinceStart`: the virtual time since the match began.
    virtual void clicked(Control control, Millis sinceStart) = 0;

protected:
    ~RecordWatcher() = default;
};

// Writes down what decides a match as it is played: the setup, every random draw, every click with
// the virtual time since the one before, the time from the last click to the end, and the final
// scores and statistics the replay must reach. A rest in which the match waited for a click with
// nothing due is kept up to `longestRestKept`, so every replay it writes reads back.
class MatchRecorder {
public:
    using Setup = ReplaySetup;

    // Starts a new record, dropping any record under way: a match abandoned is not kept.
    void begin(const Setup& setup, Millis now);
    void drew(int value);
    void clicked(Control control, Millis now);
    // The whole record of a match that has just ended, as its replay's text; recording stops.
    std::string finish(const MatchContext& match, Millis now);

    bool recording() const { return m_recording; }
    // When the match under way, or the last one, began.
    Millis startedAt() const { return m_startedAt; }
    // From now on tells `watcher`, or no one for null, of what it takes down.
    void watchWith(RecordWatcher* watcher) { m_watcher = watcher; }

private:
    bool m_recording = false;
    Replay m_replay;
    Millis m_lastTime = 0;
    Millis m_startedAt = 0;
    RecordWatcher* m_watcher = nullptr;
};

} // namespace zorbel
