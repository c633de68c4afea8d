#pragma once

#include <QString>

namespace zorbel {

// A module of the game, such as "zorbel-browser.so", where the program finds it from its own
// folder: the install puts the modules in the library folder beside bin/, and the build at the
// same place from the game's build folder.
QString programModule(const QString& programFolder, const QString& fileName);

} // namespace zorbel
