#pragma once

#include "core/Picture.h"
#include "core/Sound.h"

#include <QPixmap>
#include <QString>

class QPaintDevice;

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

// The picture as it is shown at the size chosen (`shownSize`), on a screen of that device pixel
// ratio: one device pixel for each of the screen's, taken from the form drawn at twice the size
// wherever the screen has more pixels to fill than the designed form holds, so that a large board
// is drawn rather than stretched. Its device pixel ratio is the screen's, so a widget lays it out
// at the designed size times the size shown. At Normal on an ordinary screen it is the picture as
// designed.
QPixmap shownPicture(const QString& file, qreal devicePixelRatio);
// The same for the widget or picture it is shown on, at that device's pixel ratio.
QPixmap shownPicture(const QString& file, const QPaintDevice& shownOn);

} // namespace zorbel
