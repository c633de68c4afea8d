#pragma once

#include "save/GameSwitch.h"

#include <QObject>
#include <filesystem>
#include <functional>

class QAction;

namespace zorbel {

class KickPathOverlay;
class MainMenu;
class SaveFolder;
class SoundPlayer;

// The Options menu's kept switches, Sound and Show Kick Path: read from the save folder when the
// main window starts, before its start-up track, and written each time the player turns one.
class OptionSwitches : public QObject {
    Q_OBJECT

public:
    // `reportNotSaved` tells the player of a switch's file that could not be replaced.
    OptionSwitches(QObject& mainWindow, const MainMenu& menu, const SaveFolder& saveFolder,
        SoundPlayer& sound, KickPathOverlay& kickPath,
        std::function<void(const std::filesystem::path&)> reportNotSaved);

private:
    void apply(GameSwitch gameSwitch, bool on);

    const SaveFolder& m_saveFolder;
    SoundPlayer& m_sound;
    KickPathOverlay& m_kickPath;
    std::function<void(const std::filesystem::path&)> m_reportNotSaved;
};

} // namespace zorbel
