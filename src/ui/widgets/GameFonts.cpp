/*
 * Swaps a font family for its free twin and sizes it in pixels, which keeps the screen's own dots
 * per inch out of the result.
 */
#include "ui/widgets/GameFonts.h"

#include <QHash>

namespace zorbel {

QFont gameFont(ShownSize shown, const QString& family, double points, bool bold)
{
    static const QHash<QString, QString> twins = {
        { "Times New Roman", "Liberation Serif" },
        { "Courier", "Liberation Mono" },
        { "Comic Sans MS", "Comic Neue" },
        { "MS Sans Serif", "Liberation Sans" },
        { "Small Fonts", "DejaVu Sans" },
        { "Fixedsys", "DejaVu Sans Mono" },
    };
    QFont font(twins.value(family, family));
    // 12 points become 16 pixels before scaling.
    font.setPixelSize(qRound(shown.scaled(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace zorbel
