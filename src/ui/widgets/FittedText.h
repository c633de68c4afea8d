#pragma once

#include "ui/widgets/ShownSize.h"

#include <QFont>
#include <QString>

class QLabel;

namespace zorbel {

// The smallest letters a name is shrunk to before it is shortened: the size of the board's own
// counters, which players read at a glance (at Normal; it grows with the size shown).
constexpr int smallestLegiblePixels = 9;

// Shows the text on one line inside the label's box, which never grows: in the designed font where
// it fits, in a smaller size of that font (down to the smallest legible one) where it does not, and
// ended with "…" beyond that. Whenever the text is not shown whole in the designed font, its tool
// tip holds the whole of it.
void showFitted(QLabel& label, const QString& text, const QFont& designed, ShownSize shown);

} // namespace zorbel
