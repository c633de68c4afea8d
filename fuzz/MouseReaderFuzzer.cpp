// Any bytes as the Mouse file: never a crash, and what reads as a pointer writes back the same.

#include "ReadsBack.h"
#include "save/AppearanceFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return zorbel::fuzz::readsBack(data, size, zorbel::parseMouse, zorbel::formatMouse);
}
