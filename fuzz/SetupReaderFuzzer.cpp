// Any bytes as the saved setup: never a crash, and what reads as a setup writes back the same.

#include "save/SavedSetup.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto setup = zorbel::parseSetup({ reinterpret_cast<const char*>(data), size });
    if (setup && zorbel::parseSetup(zorbel::formatSetup(*setup)) != setup)
        std::abort();
    return 0;
}
