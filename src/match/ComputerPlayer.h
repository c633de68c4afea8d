#pragma once

namespace zorbel {

struct MatchContext;

// Who plays the computer's turns: the rules hand it each tick of `computerTimer`, and it throws,
// plans and shows its kick on the board. It lives above the rules; the game around the match
// gives the match one.
class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;
    // One step of the computer's turn, as player 2, or as player 1 too in a match between
    // computers.
    virtual void tick(MatchContext& match) = 0;
};

} // namespace zorbel
