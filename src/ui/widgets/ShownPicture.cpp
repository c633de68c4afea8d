/*
 * Loads a picture at the number of device pixels it will cover, from the designed or the
 * double-size form, and keeps the scaled result in Qt's pixmap cache. Size and pixel ratio are
 * multiplied into one factor that picks the source and the way of scaling.
 */
#include "ui/widgets/ShownPicture.h"

#include "ui/platform/ResourceFiles.h"

#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPixmapCache>
#include <cmath>

namespace zorbel {

QPixmap shownPicture(const QString& file, ShownSize shown, qreal devicePixelRatio)
{
    // Device pixels for each designed pixel.
    const qreal wanted = shown.percent() / 100.0 * devicePixelRatio;
    if (wanted == 1.0)
        return QPixmap(file);
    const QString key
        = QString("zorbel-shown:%1:%2:%3").arg(file).arg(shown.percent()).arg(devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    const QString doubled = doubleSizeFile(file);
    // At 150% and ratio 1, a picture designed 100 wide is shrunk from 200 to 150 rather than
    // enlarged from 100.
    const bool fromDoubled = wanted > 1.0 && QFile::exists(doubled);
    QImage image(fromDoubled ? doubled : file);
    if (image.isNull())
        return {};
    const qreal drawnAt = fromDoubled ? 2.0 : 1.0;
    const QSize designed = image.size() / drawnAt;
    const QSize device(static_cast<int>(std::lround(designed.width() * wanted)),
        static_cast<int>(std::lround(designed.height() * wanted)));
    if (image.size() != device) {
        // A whole multiple keeps every edge hard; any other step is resampled.
        const qreal step = wanted / drawnAt;
        // From the double-size form, 400% is a step of 2 and stays hard, while 300% is a step of
        // 1.5 and is smoothed.
        const bool whole = step > 1.0 && step == std::floor(step);
        image = image.scaled(device, Qt::IgnoreAspectRatio,
            whole ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    // With its ratio set, the picture takes up its size in the widget's own units, not in device
    // pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    picture = QPixmap::fromImage(image);
    QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap shownPicture(const QString& file, ShownSize shown, const QPaintDevice& shownOn)
{
    return shownPicture(file, shown, shownOn.devicePixelRatioF());
}

} // namespace zorbel
