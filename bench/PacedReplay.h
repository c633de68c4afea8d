#pragma once

#include "testing/GameOfItsOwn.h"

#include <cstdint>
#include <random>
#include <string>

namespace zorbel {

// The replay of a whole match played at a person's pace: a moment's thought before each bounce
// and roll, one arrow on each pad, then the kick, and nothing clicked while the ball flies or a
// goal is cheered. Against the computer when `players` is 1.
inline std::string pacedReplay(int players, int minutes, std::uint64_t seed)
{
    GameOfItsOwn own(seed);
    Game& game = own.game;
    const RecordingView& view = own.view;
    VirtualScheduler& scheduler = own.scheduler;
    const std::string quarter = std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
    game.start({ players == 1, players == 2, "Ann", players == 1 ? "Computer" : "Bob", quarter,
                   true, false },
        10);
    std::mt19937_64 pace(seed);
    auto think = [&](int from, int to) {
        scheduler.advance(std::uniform_int_distribution<int>(from, to)(pace));
    };
    auto offered = [&](Control control) { return view.takesClick(control) && !game.lastReplay(); };
    auto click = [&](Control control) {
        if (offered(control))
            game.match().click(control);
    };
    const Control pad1[] = { Control::up1, Control::down1, Control::lefty1, Control::right1 };
    const Control pad2[] = { Control::up2, Control::down2, Control::lefty2, Control::right2 };
    while (!game.lastReplay()) {
        if (offered(Control::bounce)) {
            think(500, 1500);
            click(Control::bounce);
        } else if (offered(Control::roll)) {
            think(600, 1800);
            click(Control::roll);
            think(300, 900);
            click(pad1[pace() % 4]);
            think(200, 700);
            click(pad2[pace() % 4]);
            think(200, 800);
            click(Control::kick);
        } else {
            scheduler.advance(100);
        }
    }
    return *game.lastReplay();
}

} // namespace zorbel
