#pragma once

#include "ui/widgets/ShownSize.h"

class QWidget;

namespace zorbel {

// A standard control (a check box, a push button, a combo box) in a window laid out in twips
// takes the size shown as the window's own places and fonts do: its check box, bevel, frame and
// arrow are the style's own, painted as they are at Normal through a scale, so that a large window
// holds large controls that the style draws as sharply as on a screen of as many more pixels. At
// Normal the control is left to the application's style as it is.
void followShownSize(QWidget& control, ShownSize shown);

} // namespace zorbel
