/*
 * Builds the paths and names under which pictures, scenes and sounds are read, where a leading ":"
 * makes Qt look among the embedded resources.
 */
#include "ui/platform/ResourceFiles.h"

#include <QGuiApplication>
#include <QPixmap>

namespace zorbel {

QString resourceFile(Picture picture)
{
    return ":/" + QString::fromStdString(resourcePath(picture));
}

QString sceneFile(int scene, SceneForm form)
{
    return ":/" + QString::fromStdString(scenePath(scene, form));
}

QString soundName(Sound sound)
{
    const std::string_view name = resourceOf(sound).name;
    // The length goes along because a string_view need not end in a null character.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString soundFile(Sound sound)
{
    return ":/sounds/" + soundName(sound);
}

QString doubleSizeFile(const QString& file)
{
    return file + "@2x";
}

QIcon resourceIcon(Picture picture)
{
    const QString file = resourceFile(picture);
    QIcon icon { QPixmap(file) };
    // A screen of ratio 1 does without the second, larger pixmap.
    if (qGuiApp->devicePixelRatio() > 1)
        icon.addPixmap(QPixmap(doubleSizeFile(file)));
    return icon;
}

} // namespace zorbel
