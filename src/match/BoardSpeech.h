#pragma once

#include "match/MatchState.h"
#include "match/Notice.h"

#include <array>
#include <string>
#include <vector>

namespace zorbel {

// One reading of the board, as a player who cannot see it hears it: the match and the players'
// names as the board shows them.
struct SpokenBoard {
    MatchState state;
    std::array<std::string, 2> names; // player 1's, then player 2's
    bool bounceAwaited = false; // the ball waits at the centre for the bounce
};

// The board in words, one sentence for each part a screen reader reads, and what happened between
// two readings.
namespace boardSpeech {
// "2:58, quarter 1": the quarter's time left, as the clock shows it.
std::string clock(const SpokenBoard& board);
// "Bob: 1 goal 2 behinds, 8 points; marks 0, bounces 1, free kicks 0": the player's panel, with
// the goals and behinds of the quarter and the points of the match.
std::string scorePanel(const SpokenBoard& board, int player);
// "dice 3 and 5", in the order the kick takes them.
std::string dice(const SpokenBoard& board);
// "ball in Bob's possession, 3 squares from the left goal, centre row".
std::string ball(const SpokenBoard& board);
// The name a player hears for a control a player uses: "Roll", "Centre bounce", "Pad 2 left".
std::string buttonName(Control control);
// The notice's meaning, for the window that shows it: "Goal", "Half time".
std::string noticeTitle(Notice notice);
// What happened since the reading `before`, in the order a player wants to hear it: scores, where
// a kick landed and who has the ball, a bounce won, a turn's time up, a quarter's end or the
// match's. Nothing when the board only moved on within a turn.
std::vector<std::string> news(const SpokenBoard& before, const SpokenBoard& after);
} // namespace boardSpeech

} // namespace zorbel
