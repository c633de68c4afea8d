// Any bytes as a player profile: never a crash, and what reads as a profile writes back the same.

#include "save/PlayerProfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto profile = zorbel::parseProfile({ reinterpret_cast<const char*>(data), size });
    if (profile && zorbel::parseProfile(zorbel::formatProfile(*profile)) != profile)
        std::abort();
    return 0;
}
