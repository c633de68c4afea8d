/*
 * Links the menu's computer-strength row to the game and the board. The constructor makes the row
 * a set of exclusive checkable entries, each passing its strength to the game when picked;
 * showOnBoard words the note on player two's name from the match it is given.
 */
#include "ui/main/ComputerStrengths.h"

#include "game/Game.h"
#include "ui/board/BoardWidget.h"
#include "ui/main/MainMenu.h"

#include <QAction>
#include <QActionGroup>

namespace zorbel {

ComputerStrengths::ComputerStrengths(QObject& mainWindow, const MainMenu& menu, Game& game,
    BoardWidget& board, std::function<void(const std::filesystem::path&)> reportNotSaved)
    : QObject(&mainWindow)
    , m_game(game)
    , m_board(board)
{
    auto* group = new QActionGroup(this);
    for (const auto& [code, action] : menu.row(MenuItem::computerStrength)) {
        const auto strength = static_cast<ComputerStrength>(code);
        group->addAction(action);
        action->setCheckable(true);
        action->setChecked(strength == game.computerStrength());
        // Checking the kept entry above does not emit triggered, so building the row saves
        // nothing.
        connect(action, &QAction::triggered, this, [this, strength, reportNotSaved] {
            // A choice that cannot be kept still plays until the game ends, and the player is told.
            if (!m_game.chooseComputerStrength(strength))
                reportNotSaved(m_game.saveFolder().computerStrengthFile());
        });
    }
}

void ComputerStrengths::showOnBoard(const MatchState& s, const Computer& playing)
{
    // Any count of humans but one passes empty text.
    m_board.setNameNote(Control::p2,
        s.humanPlayers == 1 ? QString::fromUtf8(strengthName(playing.strengthFor(2))) : QString());
}

} // namespace zorbel
