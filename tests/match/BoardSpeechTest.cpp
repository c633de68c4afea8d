// Guards the board in words: the clock, the score panels, the dice and the ball as a screen reader
// speaks them, and the news told between two readings of a real match (scores, landings, bounces,
// a turn's time up, the breaks and the end).

#include "match/BoardSpeech.h"
#include "MatchFixture.h"
#include "match/PadArrow.h"

#include <functional>

namespace zorbel::testing {
namespace {

// Counters that are not listed keep their initial value, which the tests read as 0, and the board
// starts in quarter 1 with no bounce awaited. Ann is player 1 and Bob player 2.
SpokenBoard boardWith(std::initializer_list<std::pair<Control, int>> counters)
{
    SpokenBoard board { {}, { "Ann", "Bob" }, false };
    for (const auto& [label, value] : counters)
        board.state.counters[static_cast<int>(label)] = value;
    return board;
}

TEST(BoardSpeechTest, TheClockTellsTheTimeLeftAndTheQuarter)
{
    // `sec2` is the tens digit and `sec1` the units, so 2, 5 and 8 read as 2:58.
    SpokenBoard board
        = boardWith({ { Control::min, 2 }, { Control::sec2, 5 }, { Control::sec1, 8 } });
    EXPECT_EQ(boardSpeech::clock(board), "2:58, quarter 1");
    // Quarter 5 is the state after the fourth quarter, and the speech then says that the match is
    // over instead of naming a quarter.
    board.state.quarter = 5;
    board.state.counters = {};
    EXPECT_EQ(boardSpeech::clock(board), "0:00, match over");
}

TEST(BoardSpeechTest, EachPanelTellsItsPlayersScoresAndStats)
{
    // The totals agree with a goal worth 6 and a behind worth 1: 6 + 2 = 8 for Bob and 12 + 1 = 13
    // for Ann. The two sides have different figures, so reading the wrong player's counters would
    // show. Goals and behinds change between singular and plural; marks, bounces and free kicks do
    // not.
    const SpokenBoard board = boardWith({ { Control::g2, 1 }, { Control::b2, 2 },
        { Control::t2, 8 }, { Control::bc2, 1 }, { Control::g1, 2 }, { Control::b1, 1 },
        { Control::t1, 13 }, { Control::m1, 3 }, { Control::fk1, 1 } });
    EXPECT_EQ(boardSpeech::scorePanel(board, 2),
        "Bob: 1 goal 2 behinds, 8 points; marks 0, bounces 1, free kicks 0");
    EXPECT_EQ(boardSpeech::scorePanel(board, 1),
        "Ann: 2 goals 1 behind, 13 points; marks 3, bounces 0, free kicks 1");
}

TEST(BoardSpeechTest, TheDiceAreToldInTheOrderTheKickTakesThem)
{
    // The two values differ, so that swapping the dice would change the text.
    EXPECT_EQ(boardSpeech::dice(boardWith({ { Control::die1, 3 }, { Control::die2, 5 } })),
        "dice 3 and 5");
}

TEST(BoardSpeechTest, TheBallIsPlacedFromTheNearerGoalAndTheCentreRow)
{
    struct Row {
        const char* name;
        int player;
        Square ball;
        bool bounceAwaited;
        int quarter;
        const char* expected;
    };
    // Distances count squares of 405 from the goal columns at x 560 and 8660: (1775 - 560) / 405 =
    // 3 from the left, (8660 - 8255) / 405 = 1 from the right. At 4610 both are 10, hence the
    // halfway line. Rows count from y 3850, so 5875 is 5 below. The last row has a bounce awaited
    // as well as quarter 5, and the end of the match takes precedence.
    const Row rows[] = {
        { "left half, centre row", 2, { 1775, 3850 }, false, 1,
            "ball in Bob's possession, 3 squares from the left goal, centre row" },
        { "right end, above the centre", 1, { 8255, 3040 }, false, 2,
            "ball in Ann's possession, 1 square from the right goal, 2 rows above the centre row" },
        { "halfway, bottom row", 1, { 4610, 5875 }, false, 1,
            "ball in Ann's possession, on the halfway line, 5 rows below the centre row" },
        { "waiting for the bounce", 1, { 4610, 3850 }, true, 3,
            "ball at the centre, waiting for the centre bounce" },
        { "after the match", 2, { 4610, 3850 }, true, 5, "ball out of play, the match is over" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SpokenBoard board = boardWith({});
        board.state.player = row.player;
        board.state.ball = row.ball;
        board.state.quarter = row.quarter;
        board.bounceAwaited = row.bounceAwaited;
        EXPECT_EQ(boardSpeech::ball(board), row.expected);
    }
}

// Declared ahead because the two depend on each other: a row's functions take the fixture, and the
// fixture is parameterised by the row.
class BoardSpeechNewsTest;

// One happening in a real match: what brings the match to just before it, and the happening.
struct NewsRow {
    const char* name;
    std::function<void(BoardSpeechNewsTest&)> before;
    std::function<void(BoardSpeechNewsTest&)> happening;
    // The complete list of messages in order; an empty list means that the happening must not be
    // announced.
    std::vector<std::string> told;
};

// A row reads as its name in the test's name and in failure messages.
void PrintTo(const NewsRow& row, std::ostream* out)
{
    *out << row.name;
}

// A row's `before` sets up the match through these helpers, and its `happening` then moves it on.
// The speech code sees two readings, never the match itself.
class BoardSpeechNewsTest : public MatchFixture, public ::testing::WithParamInterface<NewsRow> {
public:
    // The rows drive the match from outside the fixture.
    using MatchFixture::match;
    using MatchFixture::queueDraws;
    using MatchFixture::scheduler;

    // The returned board holds its own copy of the state, so a reading taken earlier stays as it
    // was while the match goes on.
    SpokenBoard reading()
    {
        // Both flags are needed, because the bounce button can be visible while still disabled, as
        // it is before a match.
        const bool bounceAwaited = shown(Control::bounce).visible && shown(Control::bounce).enabled;
        return { state(), { "Ann", "Bob" }, bounceAwaited };
    }
    // Rolls and aims a one-step kick, ready to fly on the next millisecond.
    void aimedKick(int player, Square from, Control arrow)
    {
        // The roll gives 1 step for the first pad and 0 for the second, so the first arrow alone
        // decides where the ball lands.
        rolledTurn(player, from, 1, 0);
        match.click(arrow);
        // The second pad gets the same direction as the first. With no steps to go it does not
        // move the ball, but both pads are chosen before the kick.
        match.click(padArrowFor(2, padArrowOf(arrow).direction));
        match.click(Control::kick);
    }
    void bounceWonBy(int player)
    {
        // The first draw belongs to player 1 and the higher one wins, so 8 and 2 give the bounce
        // to player 1.
        queueDraws(player == 1 ? std::vector { 8, 2 } : std::vector { 2, 8 });
        match.click(Control::bounce);
    }
    // Leaves the given quarter one second short of its end with player 1's roll made, so advancing
    // the scheduler by 1000 ms brings the break. A 60-second quarter, for example, stands at 59.
    void lastSecondOf(int quarter)
    {
        bounceWonBy(1);
        state().quarter = quarter;
        state().secondsGoneInQuarter = state().secondsPerQuarter - 1;
        queueDraws({ 3, 2 });
        match.click(Control::roll);
    }
};

TEST_P(BoardSpeechNewsTest, TellsWhatHappened)
{
    GetParam().before(*this);
    // This reading has to be taken between the two steps: anything done in `before` is then part
    // of both readings and is not told as news.
    const SpokenBoard before = reading();
    GetParam().happening(*this);
    EXPECT_EQ(boardSpeech::news(before, reading()), GetParam().told);
}

// One millisecond is enough, because an aimed kick has a single step to fly.
const auto flyOneStep = [](BoardSpeechNewsTest& fixture) { fixture.scheduler.advance(1); };

INSTANTIATE_TEST_SUITE_P(BoardSpeechTest, BoardSpeechNewsTest,
    ::testing::Values(NewsRow { "a goal at the left end",
                          [](BoardSpeechNewsTest& f) {
                              // Bob kicks from one square inside, 965 - 405 = 560, yet the goal is
                              // Ann's: the end decides who scores, not the kicker.
                              f.aimedKick(2, { 965, 3850 }, Control::lefty1);
                          },
                          flyOneStep, { "Goal for Ann, Ann 6, Bob 0" } },
        NewsRow { "a behind at the left end",
            [](BoardSpeechNewsTest& f) {
                // One row above the centre, the same step reaches the behind square, worth 1
                // point.
                f.aimedKick(1, { 965, 3445 }, Control::lefty1);
            },
            flyOneStep, { "Behind for Ann, Ann 1, Bob 0" } },
        NewsRow { "a mark on a light square",
            [](BoardSpeechNewsTest& f) {
                // The ball rises from 3040 to 2635, which is (3850 - 2635) / 405 = 3 rows above
                // the centre, and the mark goes to the kicker.
                f.aimedKick(1, { 3800, 3040 }, Control::up1);
            },
            flyOneStep,
            { "Ball lands 8 squares from the left goal, 3 rows above the centre row: mark to "
              "Ann" } },
        NewsRow { "a free kick on a dark square",
            [](BoardSpeechNewsTest& f) {
                f.aimedKick(1, { 4610, 2230 }, Control::up1);
                // Queued after the kick has been clicked, so these draws are left for the landing
                // on the dark square, where they give the free kick to the opponent.
                f.queueDraws({ 8, 0 });
            },
            flyOneStep,
            { "Ball lands on the halfway line, 5 rows above the centre row: free kick to Bob" } },
        NewsRow { "the ball to the other side on a plain square",
            [](BoardSpeechNewsTest& f) {
                // The ball lands at x 5015, and (8660 - 5015) / 405 = 9 makes the right goal the
                // nearer one.
                f.aimedKick(1, { 4610, 3040 }, Control::right1);
            },
            flyOneStep,
            { "Ball lands 9 squares from the right goal, 2 rows above the centre row: Bob's "
              "ball" } },
        NewsRow { "a centre bounce", [](BoardSpeechNewsTest&) {},
            [](BoardSpeechNewsTest& f) { f.bounceWonBy(2); }, { "Bob wins the centre bounce" } },
        NewsRow { "a turn's time up",
            [](BoardSpeechNewsTest& f) {
                // A match of its own is started to get a turn of 3 seconds: 2000 ms pass here
                // after the roll, and the last 1000 ms are the happening.
                f.match.startNewMatch({ .players = 2,
                    .name1 = "Ann",
                    .name2 = "Bob",
                    .minutes = 1,
                    .timerOn = true,
                    .secondsPerTurn = 3 });
                f.bounceWonBy(1);
                f.queueDraws({ 3, 2 });
                f.match.click(Control::roll);
                f.scheduler.advance(2000);
            },
            [](BoardSpeechNewsTest& f) { f.scheduler.advance(1000); },
            { "Time up: free kick to Bob" } },
        NewsRow { "the first quarter's end", [](BoardSpeechNewsTest& f) { f.lastSecondOf(1); },
            [](BoardSpeechNewsTest& f) { f.scheduler.advance(1000); },
            { "Quarter time: Ann 0, Bob 0" } },
        NewsRow { "the match's end",
            [](BoardSpeechNewsTest& f) {
                f.lastSecondOf(4);
                // Gives Bob the lead without playing for it. The winner is then named first with
                // his points first, although he is player 2.
                f.match.context().setCounter(Control::t2, 7);
            },
            [](BoardSpeechNewsTest& f) { f.scheduler.advance(1000); },
            { "Full time: Bob wins, 7 points to 0" } },
        NewsRow { "a new match", [](BoardSpeechNewsTest& f) { f.lastSecondOf(2); },
            [](BoardSpeechNewsTest& f) {
                // The old match is in its second quarter, so the quarter and the clock change too,
                // but the new match is the one thing told.
                f.match.startNewMatch(
                    { .players = 2, .name1 = "Ann", .name2 = "Bob", .minutes = 2 });
            },
            { "New match: Ann against Bob, centre bounce to start" } },
        NewsRow { "a roll and the pads chosen", [](BoardSpeechNewsTest& f) { f.bounceWonBy(1); },
            [](BoardSpeechNewsTest& f) {
                // Rolling and choosing pads change the state between the readings, yet no news
                // comes of it.
                f.queueDraws({ 3, 2 });
                f.match.click(Control::roll);
                f.match.click(Control::up1);
                f.match.click(Control::lefty2);
            },
            {} }),
    [](const ::testing::TestParamInfo<NewsRow>& info) {
        // A gtest parameter name may hold letters, digits and underscores and must be unique, so
        // "a turn's time up" becomes `a_turn_s_time_up`. Two rows whose names differ only in
        // punctuation would clash.
        std::string name = info.param.name;
        for (char& c : name) {
            // `isalnum` is undefined for negative values, which a plain `char` can have, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

} // namespace
} // namespace zorbel::testing
