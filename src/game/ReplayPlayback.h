#pragma once

#include "game/ReplayText.h"
#include "match/Match.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

class Computer;

// A kept match played again on a board of its own, in virtual time: on as time passes, or at once
// to any moment, shown on another board while it is shown on one. Nothing of it reaches a file.
class ReplayPlayback {
public:
    explicit ReplayPlayback(Replay replay);
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    const Replay& replay() const { return m_replay; }
    // The virtual time since the start of the match, up to its length.
    Millis position() const;
    Millis length() const { return m_length; }
    bool atEnd() const { return position() >= m_length; }

    // From now on every change passes on to `board`, which first shows the match as it stands;
    // null shows it nowhere.
    void showOn(MatchView* board);
    // Plays on by `duration`, no further than the end, each change shown as it comes.
    void playOn(Millis duration);
    // Goes to `time` at once, from the start when it lies behind; the board shows the match as it
    // stands there, without the sounds on the way.
    void seek(Millis time);
    // Goes at once to where the next kick's ball comes to rest, or to the end.
    void stepToNextTurn();

    const Match& match() const;
    // The computer that plays in it, at the strength recorded.
    const Computer& computer() const;
    // Whether the match has gone as it was recorded: every click on a control that took it, every
    // draw in the record and in its range.
    bool faithful() const;
    // Whether it has played to its end as recorded: faithful, every draw made, the end notice open.
    bool reachedItsEnd() const;
    // When the next call on the match's timers or the next click falls due; nothing at the end.
    std::optional<Millis> nextEvent() const;
    // When the next call on the match's timers falls due; nothing while none is pending, when the
    // match stands at rest until the next click.
    std::optional<Millis> nextTick() const;

private:
    struct Run;
    void playTo(Millis time);

    Replay m_replay;
    Millis m_length;
    MatchView* m_shownOn = nullptr;
    std::unique_ptr<Run> m_run;
};

// Plays the replay through in virtual time and compares the end it reaches with the end it
// records; the one sentence that refuses it, naming it as `shown`, when they differ.
std::optional<std::string> replayMismatch(std::string_view shown, const Replay& replay);

} // namespace zorbel
