#pragma once

#include "core/RandomSource.h"
#include "match/MatchHost.h"
#include "match/MatchState.h"
#include "match/MatchTimers.h"
#include "match/MatchView.h"

namespace zorbel {

// What every rule of play works on: the match state, the board's display, the timers and the
// random generator. Counters and the ball go through here so the display always shows the state.
struct MatchContext {
    MatchContext(Scheduler& scheduler, RandomSource& random, MatchView& view, MatchHost& host);

    MatchState state;
    MatchTimers timers;
    RandomSource& random;
    MatchView& view;
    MatchHost& host;

    int counter(Control label) const { return state.counters[static_cast<int>(label)]; }
    void setCounter(Control label, int value);
    void addToCounter(Control label, int amount) { setCounter(label, counter(label) + amount); }

    // Puts the ball position of record, and `ball1` with it, on the square.
    void placeBall(Square square);
    void moveTo(Control control, Square square) { view.move(control, square.x, square.y); }
    void show(Control control) { view.setVisible(control, true); }
    void hide(Control control) { view.setVisible(control, false); }
    void enable(Control control) { view.setEnabled(control, true); }
    void disable(Control control) { view.setEnabled(control, false); }

    void showPadArrows();
    void setPadArrowsEnabled(bool enabled);
    // Shows the ball by the one picture of its ground, `look`, at the ball position.
    void showBallAs(Control look);
    // Opens Form3 or Form4, which plays one of the umpire's eleven whistles.
    void openUmpireNotice(Notice notice);
    // Turns the possession arrow to player 1 ("<", left of the ball) or player 2 (">", right).
    void pointArrowAt(int player);
};

} // namespace zorbel
