#include "ui/replay/ReplayDriver.h"

#include "game/ReplayPlayback.h"

#include <algorithm>

namespace zorbel {

namespace {
// The longest wait between two wakes, so that the position shown keeps up.
constexpr Millis longestWait = 250;
} // namespace

ReplayDriver::ReplayDriver(Scheduler& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

ReplayDriver::~ReplayDriver()
{
    m_clock.cancel(*this);
}

void ReplayDriver::drive(ReplayPlayback* playback)
{
    pause();
    m_playback = playback;
}

void ReplayDriver::play()
{
    if (m_playing || !m_playback || m_playback->atEnd())
        return;
    m_playing = true;
    m_lastWake = m_clock.now();
    wakeForNextEvent();
}

void ReplayDriver::pause()
{
    m_playing = false;
    m_clock.cancel(*this);
}

void ReplayDriver::setSpeed(int times)
{
    // What has run at the old speed is played before the new one counts.
    if (m_playing)
        playOn();
    m_speed = times;
    if (m_playing)
        wakeForNextEvent();
}

void ReplayDriver::ring()
{
    playOn();
    if (m_playing)
        wakeForNextEvent();
}

void ReplayDriver::playOn()
{
    const Millis now = m_clock.now();
    m_playback->playOn((now - m_lastWake) * m_speed);
    m_lastWake = now;
    if (m_playback->atEnd())
        pause();
    emit moved();
    if (!m_playing)
        emit ended();
}

void ReplayDriver::wakeForNextEvent()
{
    const auto next = m_playback->nextEvent();
    if (!next)
        return;
    // Rounded up, so that it wakes once the event is due, not just before.
    const Millis ahead = *next - m_playback->position();
    const Millis wait = std::clamp<Millis>((ahead + m_speed - 1) / m_speed, 1, longestWait);
    m_clock.callAt(m_lastWake + wait, *this);
}

} // namespace zorbel
