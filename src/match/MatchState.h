#pragma once

#include "match/Board.h"
#include "match/Control.h"

#include <array>

namespace zorbel {

// Labels whose text is a whole number that the rules count with: dice, clock, stopwatches, scores,
// Stats and the frozen quarter rows.
bool isCounter(Control label);

// What the ball last came to. A score holds until the celebration is over.
enum class Landing {
    none = 0,
    moved = 1,
    goal = 100,
    leftBehind = 200,
    rightBehind = 300,
};

// A goal or a behind, rather than a kick that is still on the ground.
constexpr bool isScore(Landing landing)
{
    return landing == Landing::goal || landing == Landing::leftBehind
        || landing == Landing::rightBehind;
}

// Whether a kick whose legs point opposite ways turns back, settled on the flight's first step.
enum class ReverseKick {
    settled = 0,
    withoutTurnPoint = 1, // reversing with no light square to turn on: the ball carries straight on
    pending = 2,
};

// Where the computer's turn stands, counted down one showing step a tick from `kicking`.
enum class ComputerStep {
    aboutToPlan = 0,
    planned = 1,
    fellBack = 2,
    thinking = 3,
    showingDice = 4,
    diceShown = 5,
    showingFirstDirection = 6,
    showingSecondDirection = 7,
    kicking = 8,
    kicked = 9,
};

// The match in progress. A name ending in 1 or 2 holds that player's value.
struct MatchState {
    Square ball = board::centre; // the ball position of record, where `ball1` stands
    int player = 0; // in possession: 1 attacks the left goal, 2 the right
    int firstLegSteps = 0; // steps left in the first leg
    int secondLegSteps = 0;
    // The second die at the roll or the last swap: the second leg has begun once fewer steps are
    // left in it.
    int secondDie = 0;
    Direction firstDirection = Direction::none; // from pad 1
    Direction secondDirection = Direction::none; // from pad 2
    int firstPadClicks = 0; // since the roll: only the first click on each pad stands
    int secondPadClicks = 0;
    ReverseKick reverseKick = ReverseKick::settled;
    Landing landing = Landing::none;
    int celebrationStep = 1; // 1 to 12
    int flightBeat = 0; // the flight moves the ball on each tick that brings this to 2
    Square turnPoint; // where a reversing kick turns back, or would
    int rollAfterBounce = 0; // 1 from a centre bounce until the next roll: its dice go to 5 only
    int secondsGoneInQuarter = 0; // on the game clock
    int secondsPerQuarter = 0;
    int minutesPerQuarter = 0; // 1 to 4 (0 before the first match)
    int quarter = 1; // in play, 5 once the match is over
    int secondsPerTurn = 0; // for the stopwatches, 0 with the turn timer off
    int turnTimer = 0; // 0 off, 1 counting, 2 held while the ball flies

    // The computer opponent's working state.
    int thinkTimeMs = 0;
    Square candidateLanding; // where the candidate kick would land
    int candidate = 1; // within the target, 1 to 32
    int target = 1; // in order of preference, 1 to 16
    ComputerStep computerStep = ComputerStep::aboutToPlan;
    int diceToThrow = 0; // 1 until the computer has thrown its dice

    // The centre bounce's working values: each player's draw, from 1 to the player's range.
    int bounceRange1 = 0;
    int bounceRange2 = 0;
    int bounceDraw1 = 0;
    int bounceDraw2 = 0;

    int finalPoints1 = 0; // set when the last quarter ends
    int finalPoints2 = 0;
    // 1 against the computer, 2 against each other; 0 in a match between computers, which only the
    // headless runner plays, to measure them: the computer then plays player 1 too.
    int humanPlayers = 0;
    // Set for a match between computers only: before the first match there are no human players
    // either, and no computer plays.
    bool betweenComputers = false;

    // A celebration or free-kick pause still under way when its quarter ended: it closes its
    // notice and flag as usual, but hands the ball to nobody.
    bool pauseOutlivedQuarter = false;

    // The value behind every counter label (zero for any other control).
    std::array<int, controlCount> counters {};

    bool operator==(const MatchState&) const = default;
};

// The player, 1 or 2, who is not `player`.
constexpr int otherPlayer(int player)
{
    return player == 1 ? 2 : 1;
}

// Whether the computer kicks for the player (1 or 2) rather than a human.
bool computerPlays(const MatchState& s, int player);

} // namespace zorbel
