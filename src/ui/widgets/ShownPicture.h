#pragma once

#include "ui/widgets/ShownSize.h"

#include <QPixmap>
#include <QString>

class QPaintDevice;

namespace zorbel {

// The picture as it is shown at a size, on a screen of that device pixel ratio: one device pixel
// for each of the screen's, taken from the form drawn at twice the size wherever the screen has
// more pixels to fill than the designed form holds, so that a large board is drawn rather than
// stretched. Its device pixel ratio is the screen's, so a widget lays it out
// at the designed size times the size shown. At Normal on an ordinary screen it is the picture as
// designed.
QPixmap shownPicture(const QString& file, ShownSize shown, qreal devicePixelRatio);
// The same for the widget or picture it is shown on, at that device's pixel ratio.
QPixmap shownPicture(const QString& file, ShownSize shown, const QPaintDevice& shownOn);

} // namespace zorbel
