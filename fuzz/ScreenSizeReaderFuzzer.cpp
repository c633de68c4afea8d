// Any bytes as the ScreenSize file: never a crash, and what reads as a size writes back the same.

#include "ReadsBack.h"
#include "save/ScreenSize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zorbel::fuzz::readsBack(data, size, zorbel::parseScreenSize, zorbel::formatScreenSize);
}
