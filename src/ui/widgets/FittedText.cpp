#include "ui/widgets/FittedText.h"

#include "ui/widgets/ShownSize.h"

#include <QFontMetrics>
#include <QLabel>

namespace zorbel {

void showFitted(QLabel& label, const QString& text, const QFont& designed)
{
    const int room = label.contentsRect().width();
    QFont font = designed;
    const int smallest = qRound(shownPixels(smallestLegiblePixels));
    auto fits = [&] { return QFontMetrics(font).horizontalAdvance(text) <= room; };
    while (!fits() && font.pixelSize() > smallest)
        font.setPixelSize(font.pixelSize() - 1);
    const QString shown = fits() ? text : QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
    label.setFont(font);
    label.setText(shown);
    label.setToolTip(font == designed && shown == text ? QString() : text);
}

} // namespace zorbel
