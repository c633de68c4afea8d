/*
 * Picks the folder by two checks on disk: the desktop entry, then write access.
 */
#include "ui/platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace zorbel {

std::filesystem::path programFolder(const QString& ownFolder, const QString& dataFolder)
{
    const bool installed = QFileInfo::exists(
        QDir(ownFolder).filePath("../share/applications/" ZORBEL_APP_ID ".desktop"));
    if (!installed && QFileInfo(ownFolder).isWritable())
        return ownFolder.toStdString();
    // Missing parent folders are made too; an existing folder is left alone.
    QDir().mkpath(dataFolder);
    return dataFolder.toStdString();
}

} // namespace zorbel
