// Any bytes as the saved setup: never a crash, and what reads as a setup writes back the same.

#include "ReadsBack.h"
#include "save/SavedSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zorbel::fuzz::readsBack(data, size, zorbel::parseSetup, zorbel::formatSetup);
}
