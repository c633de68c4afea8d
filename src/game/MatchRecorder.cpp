#include "game/MatchRecorder.h"

#include "game/ReplayRests.h"
#include "match/MatchContext.h"

#include <utility>

namespace zorbel {

void MatchRecorder::begin(const Setup& setup, Millis now)
{
    m_recording = true;
    m_replay = Replay {};
    m_replay.setup = setup;
    m_lastTime = now;
    m_startedAt = now;
}

void MatchRecorder::drew(int value)
{
    if (!m_recording)
        return;
    m_replay.draws.push_back(value);
    if (m_watcher)
        m_watcher->drew(value);
}

void MatchRecorder::clicked(Control control, Millis now)
{
    if (!m_recording)
        return;
    m_replay.clicks.push_back({ now - m_lastTime, control });
    m_lastTime = now;
    if (m_watcher)
        m_watcher->clicked(control, now - m_startedAt);
}

std::string MatchRecorder::finish(const MatchContext& match, Millis now)
{
    m_replay.lastWait = now - m_lastTime;
    for (int i = 0; i < controlCount; ++i) {
        const auto label = static_cast<Control>(i);
        if (isCounter(label))
            m_replay.finalCounters.emplace_back(label, match.counter(label));
    }
    m_recording = false;
    return formatReplay(withRestsCut(std::exchange(m_replay, Replay {})));
}

} // namespace zorbel
