// Any bytes as the Computer file: never a crash, and what reads as a strength writes back the same.

#include "ReadsBack.h"
#include "save/ComputerStrength.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zorbel::fuzz::readsBack(
        data, size, zorbel::parseComputerStrength, zorbel::formatComputerStrength);
}
