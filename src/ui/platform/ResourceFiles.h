#pragma once

#include "core/Picture.h"
#include "core/Sound.h"

#include <QIcon>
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

// The picture as an icon, with its double-size form on a screen of more pixels. An icon made from
// a file named without a suffix would first read the system's whole table of file kinds to learn
// what the file holds; made from the pictures themselves, it needs none of that.
QIcon resourceIcon(Picture picture);

} // namespace zorbel
