// Any bytes as the high-score or records table: never a crash, and what reads as a table writes
// back the same.

#include "ReadsBack.h"
#include "save/ScoreTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zorbel::fuzz::readsBack(data, size, zorbel::parseScoreTable, zorbel::formatScoreTable);
}
