#pragma once

#include <QString>

#include <filesystem>

namespace zorbel {

// The folder whose Save/ the game uses: the program's own folder when the game runs from a folder
// of its own that it may write to; the user's data folder when the program folder is read-only or
// is an installed tree's bin/ (found by the desktop entry the install put beside it), since a
// shared system folder is no place for one player's files even when it is writable.
std::filesystem::path programFolder(const QString& ownFolder, const QString& dataFolder);

} // namespace zorbel
