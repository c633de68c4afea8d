#pragma once

#include "core/Picture.h"
#include "core/Sound.h"

#include <QString>

namespace zorbel {

// Where the program finds its embedded pictures and sounds, such as ":/pictures/BALL1".
QString resourceFile(Picture picture);
QString sceneFile(int scene, SceneForm form);
QString soundFile(Sound sound);
// The sound's name, the file name in any folder of sounds.
QString soundName(Sound sound);

// Every picture is embedded twice: as designed, and drawn at twice the size beside it, as Qt names
// such forms ("pictures/BALL1@2x").
QString doubleSizeFile(const QString& file);

} // namespace zorbel
