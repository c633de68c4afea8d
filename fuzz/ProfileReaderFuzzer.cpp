// Any bytes as a player profile: never a crash, and what reads as a profile writes back the same.

#include "ReadsBack.h"
#include "save/PlayerProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zorbel::fuzz::readsBack(data, size, zorbel::parseProfile, zorbel::formatProfile);
}
