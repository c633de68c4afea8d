#pragma once

#include <optional>
#include <string_view>

namespace zorbel {

// Every control of the board that the match drives, in the order the board lists them, by the
// game's own names. A counter holds a whole number that the board shows as decimal text; at each
// break the live score row (g, b, t) is kept in a row of its own (a, b, c) on the scoreboard.
// clang-format off
#define ZORBEL_CONTROLS(X)                                                                         \
    X(roll) X(swap) X(kick) X(bounce)                                                              \
    X(up1) X(down1) X(lefty1) X(right1) X(up2) X(down2) X(lefty2) X(right2)                        \
    X(ball1) X(ball2) X(ball3) X(ballt) X(ballb) X(balltl) X(balltr) X(ballbl) X(ballbr)           \
    X(goal) X(behind) X(arrow)                                                                     \
    X(die1) X(die2)                           /* the dice of the last roll */                      \
    X(min) X(col) X(sec2) X(sec1)             /* the quarter's time left, m:ss */                  \
    X(w1)                                     /* player 1's stopwatch: seconds left to move */     \
    X(w2)                                     /* player 2's stopwatch */                           \
    X(p1) X(p2)                               /* the players' names */                             \
    X(g1)                                     /* goals for player 1 this quarter (left end) */     \
    X(b1)                                     /* behinds for player 1 this quarter */              \
    X(t1)                                     /* player 1's match points: goal 6, behind 1 */      \
    X(g2) X(b2) X(t2)                         /* the same for player 2 (right end) */              \
    X(m1)                                     /* marks player 1 has taken this match */            \
    X(bc1)                                    /* centre bounces player 1 has won this match */     \
    X(fk1)                                    /* free kicks paid to player 1 this match */         \
    X(statot1)                                /* player 1's Stats: m1 + bc1 + fk1 */               \
    X(m2) X(bc2) X(fk2) X(statot2)            /* the same for player 2 */                          \
    X(g1a) X(b1a) X(t1a) X(g2a) X(b2a) X(t2a) /* 1st quarter's goals, behinds; points at end */    \
    X(g1b) X(b1b) X(t1b) X(g2b) X(b2b) X(t2b) /* 2nd quarter's, kept from half time */             \
    X(g1c) X(b1c) X(t1c) X(g2c) X(b2c) X(t2c) /* 3rd quarter's, kept from three-quarter time */
// clang-format on

enum class Control {
#define ZORBEL_CONTROL_ENUMERATOR(name) name,
    ZORBEL_CONTROLS(ZORBEL_CONTROL_ENUMERATOR)
#undef ZORBEL_CONTROL_ENUMERATOR
};

inline constexpr int controlCount = 0
#define ZORBEL_CONTROL_COUNT(name) +1
    ZORBEL_CONTROLS(ZORBEL_CONTROL_COUNT)
#undef ZORBEL_CONTROL_COUNT
    ;

// The control's own name, as the board and the scripts spell it.
std::string_view controlName(Control control);
std::optional<Control> controlByName(std::string_view name);

// The eight arrows of the two direction pads, pad 1 first.
inline constexpr Control padArrows[] = { Control::up1, Control::down1, Control::lefty1,
    Control::right1, Control::up2, Control::down2, Control::lefty2, Control::right2 };

// The controls a player uses: Roll, Swap, Kick, the centre bounce and the eight pad arrows.
constexpr bool takesClicks(Control control)
{
    using enum Control;
    if (control == roll || control == swap || control == kick || control == bounce)
        return true;
    for (Control arrow : padArrows) {
        if (control == arrow)
            return true;
    }
    return false;
}

} // namespace zorbel
