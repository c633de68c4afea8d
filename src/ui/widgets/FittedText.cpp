/*
 * Shrinks a label's text a pixel at a time until it fits, and cuts it only at the smallest size
 * allowed.
 */
#include "ui/widgets/FittedText.h"

#include <QFontMetrics>
#include <QLabel>

namespace zorbel {

void showFitted(QLabel& label, const QString& text, const QFont& designed, ShownSize shown)
{
    const int room = label.contentsRect().width();
    QFont font = designed;
    const int smallest = qRound(shown.scaled(smallestLegiblePixels));
    auto fits = [&] { return QFontMetrics(font).horizontalAdvance(text) <= room; };
    // A font sized in points reports a pixel size of -1 and would never shrink, so `designed` must
    // be sized in pixels.
    while (!fits() && font.pixelSize() > smallest)
        font.setPixelSize(font.pixelSize() - 1);
    const QString fitted
        = fits() ? text : QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
    label.setFont(font);
    label.setText(fitted);
    label.setToolTip(font == designed && fitted == text ? QString() : text);
}

} // namespace zorbel
