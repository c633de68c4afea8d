#pragma once

namespace zorbel {

struct MatchContext;

// The pause after a free kick or a time-out (`pauseTimer`): 1.5 s with the umpire's notice up, half
// a second more when the computer is to play, then the turn of the player who has the ball.
namespace freeKickPause {
void tick(MatchContext& match);
}

} // namespace zorbel
