// Guards the kick-path aid, and the strong computer's view of its own kicks: for every square the
// ball can rest on, every pair of dice a roll can give and every pair of pad directions, the path
// foretold is the one the real kick takes, a human's or the computer's, and the same in the mirror;
// and the table of kick ends the computer looks up ends every kick where the flight does.

#include "match/KickPath.h"
#include "computer/Computer.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "match/KickEnds.h"
#include "match/Match.h"
#include "match/NewMatchReset.h"
#include "testing/RecordingHost.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace zorbel::testing {
namespace {

// A board that keeps only the squares `ball1` is moved to, one entry per square entered.
class BallTrailView final : public MatchView {
public:
    void startTrail(Square from)
    {
        m_trail.clear();
        m_last = from;
    }
    const std::vector<Square>& trail() const { return m_trail; }

    void move(Control control, int x, int y) override
    {
        const Square square { x, y };
        if (control != Control::ball1 || square == m_last)
            return;
        m_trail.push_back(square);
        m_last = square;
    }
    void setText(Control, std::string_view) override { }
    void setVisible(Control, bool) override { }
    void setEnabled(Control, bool) override { }
    void showNotice(Notice) override { }
    void closeNotice(Notice) override { }
    void setNoticeText(Notice, std::string_view, std::string_view) override { }
    void playSound(Sound) override { }
    void stopSound() override { }

private:
    std::vector<Square> m_trail;
    Square m_last;
};

struct PadArrow {
    Direction direction;
    Control first;
    Control second;
};
constexpr PadArrow padArrows[] = {
    { Direction::up, Control::up1, Control::up2 },
    { Direction::down, Control::down1, Control::down2 },
    { Direction::left, Control::lefty1, Control::lefty2 },
    { Direction::right, Control::right1, Control::right2 },
};

std::string describe(const std::vector<Square>& path)
{
    std::ostringstream text;
    for (const Square& square : path)
        text << " (" << square.x << ", " << square.y << ')';
    return text.str();
}

class KickPathTest : public ::testing::Test {
protected:
    KickPathTest()
    {
        host.setNames("Ann", "Bob");
        match.startUp();
        match.startNewMatch(
            { .players = 2, .name1 = "Ann", .name2 = "Bob", .minutes = 1, .timerOn = false });
    }

    // What the real match does with the kick: every square the ball enters, up to the goal or
    // behind square where the celebration takes it away.
    std::vector<Square> realPath(Square from, int firstDie, const PadArrow& firstPad, int secondDie,
        const PadArrow& secondPad)
    {
        // Whatever the last kick left running (a celebration, a free-kick pause) ends first.
        scheduler.advance(10000);
        MatchState& s = match.context().state;
        s.player = 1;
        s.rollAfterBounce = 0;
        s.secondsGoneInQuarter = 1; // past the quarter's first tick, and far from its end
        match.context().placeBall(from);
        random.queue(firstDie);
        random.queue(secondDie);
        match.click(Control::roll);
        match.click(firstPad.first);
        match.click(secondPad.second);
        view.startTrail(from);
        match.click(Control::kick);
        return trailOfTheFlight(firstDie + secondDie);
    }

    // What the real match does with a kick of the computer: its dice come without a roll, so the
    // reverse-kick test stays as the last kick settled it, and its last showing step starts the
    // flight.
    std::vector<Square> computersPath(const KickAim& aim)
    {
        scheduler.advance(10000);
        MatchState& s = match.context().state;
        s.player = 2;
        s.secondsGoneInQuarter = 1;
        match.context().placeBall(aim.ball);
        s.firstLegSteps = aim.firstDie;
        s.secondLegSteps = aim.secondDie;
        s.secondDie = aim.secondDie;
        s.firstDirection = aim.first;
        s.secondDirection = aim.second;
        s.reverseKick = ReverseKick::settled;
        s.flightBeat = 1;
        view.startTrail(aim.ball);
        match.context().timers.flightTimer.setInterval(1);
        match.context().timers.flightTimer.start();
        return trailOfTheFlight(aim.firstDie + aim.secondDie);
    }

    // Every square the ball enters, up to the goal or behind square where the celebration takes
    // it away.
    std::vector<Square> trailOfTheFlight(int steps)
    {
        scheduler.advance(1 + 250 * (steps + 4));
        EXPECT_FALSE(match.timers().flightTimer.running());
        std::vector<Square> path = view.trail();
        const auto scored = std::find_if(path.begin(), path.end(),
            [](Square square) { return scoringSquareAt(square).has_value(); });
        if (scored != path.end())
            path.erase(scored + 1, path.end());
        return path;
    }

    VirtualScheduler scheduler;
    SeededRandom fallback { 11, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    BallTrailView view;
    RecordingHost host;
    Computer computer;
    Match match { scheduler, random, view, host, computer };
};

TEST_F(KickPathTest, ThePathForetoldIsThePathTheKickTakes)
{
    int mismatches = 0;
    for (const Square from : playingSquares()) {
        for (int firstDie = 0; firstDie <= 6; ++firstDie) {
            for (int secondDie = 0; secondDie <= 6; ++secondDie) {
                // A roll never leaves both dice at 0.
                if (firstDie == 0 && secondDie == 0)
                    continue;
                for (const PadArrow& firstPad : padArrows) {
                    for (const PadArrow& secondPad : padArrows) {
                        const std::vector<Square> foretold = kickPath(
                            { from, firstDie, secondDie, firstPad.direction, secondPad.direction });
                        const std::vector<Square> taken
                            = realPath(from, firstDie, firstPad, secondDie, secondPad);
                        if (foretold == taken)
                            continue;
                        ADD_FAILURE()
                            << "from (" << from.x << ", " << from.y << "), " << firstDie << " "
                            << int(firstPad.direction) << " then " << secondDie << " "
                            << int(secondPad.direction) << "\n foretold:" << describe(foretold)
                            << "\n taken:   " << describe(taken);
                        ASSERT_LT(++mismatches, 5);
                    }
                }
            }
        }
    }
}

TEST_F(KickPathTest, TheComputersKickIsForetoldToo)
{
    int mismatches = 0;
    for (const Square from : playingSquares()) {
        for (int firstDie = 0; firstDie <= 6; ++firstDie) {
            for (int secondDie = 0; secondDie <= 6; ++secondDie) {
                if (firstDie == 0 && secondDie == 0)
                    continue;
                for (const PadArrow& first : padArrows) {
                    for (const PadArrow& second : padArrows) {
                        const KickAim aim { from, firstDie, secondDie, first.direction,
                            second.direction, ReverseKick::settled };
                        const std::vector<Square> foretold = kickPath(aim);
                        const std::vector<Square> taken = computersPath(aim);
                        // The table of kick ends the computer looks up holds the same end.
                        EXPECT_EQ(KickEnds::table().end(aim), taken.empty() ? from : taken.back());
                        if (foretold == taken)
                            continue;
                        ADD_FAILURE()
                            << "from (" << from.x << ", " << from.y << "), " << firstDie << " "
                            << int(first.direction) << " then " << secondDie << " "
                            << int(second.direction) << "\n foretold:" << describe(foretold)
                            << "\n taken:   " << describe(taken);
                        ASSERT_LT(++mismatches, 5);
                    }
                }
            }
        }
    }
}

TEST(KickPath, TheBoardPlaysTheSameInTheMirror)
{
    // The computer plays player 1 by its plan in the mirror, so every kick must fly in the mirror
    // as it flies on the board; and a kick ends on its path's last square.
    int mismatches = 0;
    for (const Square from : playingSquares()) {
        for (int firstDie = 0; firstDie <= 6; ++firstDie) {
            for (int secondDie = 0; secondDie <= 6; ++secondDie) {
                for (const PadArrow& first : padArrows) {
                    for (const PadArrow& second : padArrows) {
                        for (const ReverseKick test :
                            { ReverseKick::pending, ReverseKick::settled }) {
                            const KickAim aim { from, firstDie, secondDie, first.direction,
                                second.direction, test };
                            const KickAim inTheMirror { mirrored(from), firstDie, secondDie,
                                mirrored(first.direction), mirrored(second.direction), test };
                            std::vector<Square> path = kickPath(aim);
                            EXPECT_EQ(kickEnd(aim), path.empty() ? from : path.back());
                            for (Square& square : path)
                                square = mirrored(square);
                            if (kickPath(inTheMirror) == path)
                                continue;
                            ADD_FAILURE() << "from (" << from.x << ", " << from.y << "), "
                                          << firstDie << " " << int(first.direction) << " then "
                                          << secondDie << " " << int(second.direction);
                            ASSERT_LT(++mismatches, 5);
                        }
                    }
                }
            }
        }
    }
}

TEST(KickPath, TheTableOfKickEndsHoldsWhatTheFlightsRulesSay)
{
    // Every kick the table holds ends where the flight's rules end it, the reverse-kick test
    // settled or without a turn point; a kick whose test is still to come, or with a pad not
    // chosen, is flown instead.
    const KickEnds& table = KickEnds::table();
    int mismatches = 0;
    for (const Square from : playingSquares()) {
        for (int firstDie = 0; firstDie <= 6; ++firstDie) {
            for (int secondDie = 0; secondDie <= 6; ++secondDie) {
                for (const PadArrow& first : padArrows) {
                    for (const PadArrow& second : padArrows) {
                        for (const ReverseKick test : { ReverseKick::settled,
                                 ReverseKick::withoutTurnPoint, ReverseKick::pending }) {
                            const KickAim aim { from, firstDie, secondDie, first.direction,
                                second.direction, test };
                            EXPECT_EQ(KickEnds::holds(aim), test != ReverseKick::pending);
                            if (table.end(aim) == kickEnd(aim))
                                continue;
                            ADD_FAILURE() << "from (" << from.x << ", " << from.y << "), "
                                          << firstDie << " " << int(first.direction) << " then "
                                          << secondDie << " " << int(second.direction);
                            ASSERT_LT(++mismatches, 5);
                        }
                    }
                }
            }
        }
    }
    EXPECT_FALSE(KickEnds::holds(
        { board::centre, 3, 2, Direction::up, Direction::none, ReverseKick::settled }));
    EXPECT_FALSE(KickEnds::holds(
        { { 560, 1825 }, 3, 2, Direction::up, Direction::up, ReverseKick::settled }));
}

TEST(KickPath, NothingIsForetoldUntilBothPadsAreChosen)
{
    EXPECT_TRUE(kickPath({ board::centre, 3, 2, Direction::up, Direction::none }).empty());
    EXPECT_TRUE(kickPath({ board::centre, 3, 2, Direction::none, Direction::left }).empty());
}

TEST(KickPath, ExamplesReadSquareBySquare)
{
    using enum Direction;
    struct Case {
        const char* name;
        KickAim aim;
        std::vector<Square> path;
    };
    const Case cases[] = {
        { "centre, up 3 then down 3: no light turn point, top wall, one step back",
            { board::centre, 3, 3, up, down },
            { { 4610, 3445 }, { 4610, 3040 }, { 4610, 2635 }, { 4610, 2230 }, { 4610, 1825 },
                { 4610, 1420 }, { 4610, 1825 } } },
        { "6 and 6 left along the middle row: ends in the left goal with steps to spare",
            { board::centre, 6, 6, left, left },
            { { 4205, 3850 }, { 3800, 3850 }, { 3395, 3850 }, { 2990, 3850 }, { 2585, 3850 },
                { 2180, 3850 }, { 1775, 3850 }, { 1370, 3850 }, { 965, 3850 }, { 560, 3850 } } },
        { "(3800, 3850), up 3 then down 1: light turn point, the ball turns back",
            { { 3800, 3850 }, 3, 1, up, down },
            { { 3800, 3445 }, { 3800, 3040 }, { 3800, 2635 }, { 3800, 3040 } } },
        { "the computer's (3800, 3850), left 4 then right 2: it turns back without a light square",
            { { 3800, 3850 }, 4, 2, left, right, ReverseKick::settled },
            { { 3395, 3850 }, { 2990, 3850 }, { 2585, 3850 }, { 2180, 3850 }, { 2585, 3850 },
                { 2990, 3850 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(kickPath(c.aim)), describe(c.path));
    }
}

TEST(KickPath, OnlyAHumansTurnWithTheTimerOffIsPractice)
{
    struct Case {
        const char* name;
        int player;
        int humanPlayers;
        int turnTimer;
        bool practice;
        bool betweenComputers = false;
    };
    const Case cases[] = {
        { "two humans, timer off, player 1", 1, 2, 0, true },
        { "two humans, timer off, player 2", 2, 2, 0, true },
        { "against the computer, timer off, the human", 1, 1, 0, true },
        { "against the computer, timer off, the computer", 2, 1, 0, false },
        { "two humans, timer counting", 1, 2, 1, false },
        { "two humans, timer held during a flight", 2, 2, 2, false },
        { "no match yet", 0, 0, 0, false },
        { "between computers, timer off, player 1", 1, 0, 0, false, true },
        { "between computers, timer off, player 2", 2, 0, 0, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchState s;
        s.player = c.player;
        s.humanPlayers = c.humanPlayers;
        s.turnTimer = c.turnTimer;
        if (c.betweenComputers)
            s.betweenComputers = true;
        EXPECT_EQ(practiceTurn(s), c.practice);
    }
}

} // namespace
} // namespace zorbel::testing
