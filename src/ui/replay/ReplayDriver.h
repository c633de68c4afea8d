#pragma once

#include "core/Scheduler.h"

#include <QObject>

namespace zorbel {

class ReplayPlayback;

// Plays a replay on as the game's clock runs, at 1, 2, 4 or 8 times its speed: it wakes when the
// replay's next timer call or click falls due (or a few times a second, for the position shown)
// and plays on by the time gone by, times the speed.
class ReplayDriver : public QObject, private Alarm {
    Q_OBJECT

public:
    explicit ReplayDriver(Scheduler& clock, QObject* parent = nullptr);
    ~ReplayDriver() override;

    // Plays this replay from where it stands, or nothing when null; paused until `play`.
    void drive(ReplayPlayback* playback);
    void play();
    void pause();
    bool playing() const { return m_playing; }
    void setSpeed(int times);
    int speed() const { return m_speed; }

signals:
    // The replay has moved on.
    void moved();
    // It has reached its end, and stopped.
    void ended();

private:
    void ring() override;
    void playOn();
    void wakeForNextEvent();

    Scheduler& m_clock;
    ReplayPlayback* m_playback = nullptr;
    Millis m_lastWake = 0;
    int m_speed = 1;
    bool m_playing = false;
};

} // namespace zorbel
