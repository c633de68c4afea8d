#pragma once

#include "save/FileSystem.h"

#include <filesystem>
#include <ostream>

namespace zorbel {

// `--analyse FILE`: every kick of the replay weighed against the best its dice allowed, a line each
// ("Q1 0:58 Ann: dice 3 5, kicked 5 right 3 up, best 3 up 5 right, 0.42 points given away, luck
// +0.13"), then a line for each player ("Ann: 34 kicks, 5.3 points given away, luck +1.2").
// A file that is no replay this version plays, or whose match does not play as it was recorded, is
// refused in one sentence on `error`. Returns the program's exit code.
int analyseReplay(const std::filesystem::path& file, const FileSystem& fileSystem,
    std::ostream& out, std::ostream& error);

} // namespace zorbel
