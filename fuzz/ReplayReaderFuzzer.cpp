// Any bytes as a replay: never a crash nor a hang; what reads as a replay writes back and reads
// again the same, and plays through in virtual time to an answer.

#include "ReadsBack.h"
#include "game/ReplayPlayback.h"
#include "game/ReplayText.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorbel;
    using fuzz::require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadReplay read = readReplay("fuzz.zs", bytes);
    if (!read.replay) {
        require(!read.refusal.empty());
        return 0;
    }
    require(readReplay("fuzz.zs", formatReplay(*read.replay)).replay == read.replay);
    replayMismatch("fuzz.zs", *read.replay);
    return 0;
}
