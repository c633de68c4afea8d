// Any bytes as the Sound or KickPath switch: never a crash, and what reads as on or off writes back
// the same.

#include "ReadsBack.h"
#include "save/GameSwitch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zorbel::fuzz::readsBack(data, size, zorbel::parseSwitch, zorbel::formatSwitch);
}
