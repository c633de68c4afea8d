#include "match/Dice.h"

#include "match/MatchContext.h"

namespace zorbel {

namespace {
// The dice as shown become the steps of the two legs.
void showDice(MatchContext& match, int first, int second)
{
    MatchState& s = match.state;
    s.firstLegSteps = first;
    s.secondLegSteps = second;
    s.secondDie = second;
    match.setCounter(Control::die1, first);
    match.setCounter(Control::die2, second);
}
} // namespace

DicePair drawDice(RandomSource& random, ThrowRules rules)
{
    random.reseed();
    const int highest = rules.afterBounce ? 5 : 6;
    int first = random.uniform(0, highest);
    int second = random.uniform(0, highest);

    // The match may not open with dice that read "10".
    if (rules.beforeFirstTick) {
        while (first == 1 && second == 0) {
            first = random.uniform(0, 5);
            second = random.uniform(0, 5);
        }
    }

    // A kick of no steps at all is never thrown: one die becomes 1.
    if (first == 0 && second == 0) {
        random.reseed();
        if (random.uniform(1, 10) <= 5)
            first = 1;
        else
            second = 1;
    }
    return { first, second };
}

void throwDice(MatchContext& match)
{
    MatchState& s = match.state;
    const DicePair dice = drawDice(match.random,
        { .afterBounce = s.rollAfterBounce == 1,
            .beforeFirstTick = s.secondsGoneInQuarter == 0 && s.quarter == 1 });
    s.rollAfterBounce = 0;
    showDice(match, dice.first, dice.second);
}

void swapDice(MatchContext& match)
{
    showDice(match, match.counter(Control::die2), match.counter(Control::die1));
}

} // namespace zorbel
