#pragma once

#include "ui/widgets/ShownSize.h"

#include <QFont>
#include <QString>

namespace zorbel {

// A font the game names, as a free font with the same metrics where there is one ("Times New
// Roman" is Liberation Serif, "Comic Sans MS" is Comic Neue, ...), sized in points at 96 dots an
// inch so that text fits the controls as they were laid out, and grown with them at the size
// shown.
QFont gameFont(ShownSize shown, const QString& family, double points, bool bold = false);

} // namespace zorbel
