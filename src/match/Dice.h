#pragma once

namespace zorbel {

class RandomSource;
struct MatchContext;

// The two dice of a throw, in the order thrown.
struct DicePair {
    int first = 0;
    int second = 0;
    friend bool operator==(const DicePair&, const DicePair&) = default;
};

// Which of the special rules a throw follows.
struct ThrowRules {
    bool afterBounce = false; // the first roll after a centre bounce: its dice go to 5 only
    bool beforeFirstTick = false; // in the first quarter, before its clock has ticked
};

// The dice of one throw, as a roll and the computer throw them: 0 to 6 each, or 0 to 5 after a
// centre bounce; 1 then 0 thrown again before the first quarter's first clock tick; 0 and 0 made
// into 1 and 0 or 0 and 1.
DicePair drawDice(RandomSource& random, ThrowRules rules);

// Throws the two dice as a roll does, the computer's included, by the rules the match stands at.
// Sets the steps of both legs and shows the dice.
void throwDice(MatchContext& match);

// Exchanges the two dice as shown; the pads keep their directions.
void swapDice(MatchContext& match);

} // namespace zorbel
