/*
 * Formats the current local date by the system's locale, not the application's default.
 */
#include "ui/platform/LocaleDate.h"

#include <QDate>
#include <QLocale>

namespace zorbel {

std::string LocaleDate::today() const
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

} // namespace zorbel
