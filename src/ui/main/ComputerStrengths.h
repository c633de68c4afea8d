#pragma once

#include <QObject>
#include <filesystem>
#include <functional>

namespace zorbel {

class BoardWidget;
class Computer;
class Game;
struct MatchState;
class MainMenu;

// Options > Computer: Easy, Classic or Strong, the one the game keeps checked. A choice is saved at
// once and plays from the next match; during a match against the computer, the tool tip of player
// two's name says how it plays.
class ComputerStrengths : public QObject {
    Q_OBJECT

public:
    // Made once the game has started up and read the strength it keeps. `reportNotSaved` tells the
    // player of a file that could not be replaced.
    ComputerStrengths(QObject& mainWindow, const MainMenu& menu, Game& game, BoardWidget& board,
        std::function<void(const std::filesystem::path&)> reportNotSaved);

    // Puts the strength of the match shown, as the computer `playing` in it plays, on player two's
    // name; called as the board changes.
    void showOnBoard(const MatchState& shown, const Computer& playing);

private:
    Game& m_game;
    BoardWidget& m_board;
};

} // namespace zorbel
