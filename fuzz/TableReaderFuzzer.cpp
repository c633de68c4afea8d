// Any bytes as the high-score or records table: never a crash, and what reads as a table writes
// back the same.

#include "save/ScoreTable.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto table = zorbel::parseScoreTable({ reinterpret_cast<const char*>(data), size });
    if (table && zorbel::parseScoreTable(zorbel::formatScoreTable(*table)) != table)
        std::abort();
    return 0;
}
