#pragma once

#include "computer/Computer.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "headless/RecordingView.h"
#include "match/Match.h"
#include "match/NewMatchReset.h"
#include "testing/RecordingHost.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zorbel {

// Squares read as "(x, y)" in failure messages.
inline void PrintTo(const Square& square, std::ostream* out)
{
    *out << '(' << square.x << ", " << square.y << ')';
}

} // namespace zorbel

namespace zorbel::testing {

// A match on a recording board in virtual time, its draws queued by the test.
class MatchFixture : public ::testing::Test {
protected:
    MatchFixture()
    {
        host.setNames("Ann", "Bob");
        match.startUp();
        match.startNewMatch(
            { .players = 2, .name1 = "Ann", .name2 = "Bob", .minutes = 1, .timerOn = false });
    }

    void queueDraws(const std::vector<int>& values)
    {
        for (int value : values)
            random.queue(value);
    }

    MatchState& state() { return match.context().state; }
    const RecordingView::ControlState& shown(Control control) const
    {
        return view.control(control);
    }
    int counter(Control label) { return match.context().counter(label); }

    // A turn that has been rolled: the ball on `from`, the dice as given, both pads still to
    // choose.
    void rolledTurn(int player, Square from, int firstDie, int secondDie)
    {
        // Whatever an earlier turn left running (a free-kick pause, a celebration) ends first.
        scheduler.advance(5000);
        state().player = player;
        match.context().placeBall(from);
        state().rollAfterBounce = 0;
        state().secondsGoneInQuarter = 1; // past the quarter's first tick, so no opening rule
        match.context().enable(Control::roll);
        queueDraws({ firstDie, secondDie });
        match.click(Control::roll);
    }

    // Rolls, points the pads and kicks, then lets the ball fly until it comes to rest. The landing
    // draws (the umpire's r and whistle) are queued behind the dice.
    void playKick(int player, Square from, int firstDie, Control firstArrow, int secondDie,
        Control secondArrow, const std::vector<int>& landingDraws = {})
    {
        rolledTurn(player, from, firstDie, secondDie);
        queueDraws(landingDraws);
        match.click(firstArrow);
        match.click(secondArrow);
        match.click(Control::kick);
        scheduler.advance(1 + 250 * (firstDie + secondDie + 2));
    }

    VirtualScheduler scheduler;
    SeededRandom fallback { 7, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    RecordingView view;
    RecordingHost host;
    Computer computer;
    Match match { scheduler, random, view, host, computer };
};

} // namespace zorbel::testing
