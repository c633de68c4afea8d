/*
 * Ties checkable menu entries to the save folder and to the objects they control. The constructor
 * reads each kept switch, ticks its entry and applies it; after that the entry's toggled signal
 * applies the new state and then writes it. Both paths go through apply, so a restored state and
 * one the player picks act alike.
 */
#include "ui/main/OptionSwitches.h"

#include "save/SaveFolder.h"
#include "ui/board/KickPathOverlay.h"
#include "ui/main/MainMenu.h"
#include "ui/platform/SoundPlayer.h"

#include <QAction>
#include <QMenu>

namespace zorbel {

namespace {
struct SwitchEntry {
    GameSwitch gameSwitch;
    MenuItem item;
};
constexpr SwitchEntry entries[] = {
    { GameSwitch::sound, MenuItem::sound },
    { GameSwitch::kickPath, MenuItem::kickPath },
};
} // namespace

OptionSwitches::OptionSwitches(QObject& mainWindow, const MainMenu& menu,
    const SaveFolder& saveFolder, SoundPlayer& sound, KickPathOverlay& kickPath,
    std::function<void(const std::filesystem::path&)> reportNotSaved)
    : QObject(&mainWindow)
    , m_saveFolder(saveFolder)
    , m_sound(sound)
    , m_kickPath(kickPath)
    , m_reportNotSaved(std::move(reportNotSaved))
{
    for (const SwitchEntry& entry : entries) {
        QAction* action = menu.action(entry.item);
        const bool on = m_saveFolder.readSwitch(entry.gameSwitch);
        action->setCheckable(true);
        action->setChecked(on);
        // The signal is connected only further down, so ticking the entry above neither applies
        // the state nor writes it back; it has to be applied here.
        apply(entry.gameSwitch, on);
        if (entry.gameSwitch == GameSwitch::kickPath) {
            // Switched on with the turn timer running, it seems to do nothing: it says why.
            action->setToolTip("Shows where a kick will land in matches with the timer off; with "
                               "the timer on it stays hidden");
            // Qt menus keep their entries' tool tips hidden unless this is set.
            if (auto* options = qobject_cast<QMenu*>(action->parent()))
                options->setToolTipsVisible(true);
        }
        connect(action, &QAction::toggled, this, [this, gameSwitch = entry.gameSwitch](bool on) {
            apply(gameSwitch, on);
            // A choice that cannot be kept still holds until the game ends, and the player is told.
            if (!m_saveFolder.writeSwitch(gameSwitch, on))
                m_reportNotSaved(m_saveFolder.switchFile(gameSwitch));
        });
    }
}

void OptionSwitches::apply(GameSwitch gameSwitch, bool on)
{
    // Sound is passed on inverted, since the player is told when to be silent. Any value other
    // than sound lands in the else branch, so a new row in entries needs its own case here.
    if (gameSwitch == GameSwitch::sound)
        m_sound.setSilenced(!on);
    else
        m_kickPath.setSwitchedOn(on);
}

} // namespace zorbel
