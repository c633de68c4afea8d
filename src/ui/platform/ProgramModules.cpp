/*
 * Builds the module's path as text only; cleanPath folds any ".." without touching the disk.
 */
#include "ui/platform/ProgramModules.h"

#include <QDir>

namespace zorbel {

QString programModule(const QString& programFolder, const QString& fileName)
{
    return QDir::cleanPath(QDir(programFolder).filePath(ZORBEL_MODULE_FOLDER "/" + fileName));
}

} // namespace zorbel
