// Any bytes as a line from the other machine of a network match: never a crash nor a hang; what
// reads as a frame or a message writes back and reads again the same.

#include "ReadsBack.h"
#include "game/NetworkMessages.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorbel;
    fuzz::readsBack(data, size, readFrame, formatFrame);
    return fuzz::readsBack(data, size, readMatchMessage, formatMatchMessage);
}
