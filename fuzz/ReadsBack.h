#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace zorbel::fuzz {

// What a fuzzer checks of every input: a failure stops the run with the input kept.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

// A reader's fuzzing: any bytes are read without a crash, and what reads as a value is written
// and read again to the same value, so the game never writes a file it cannot read back.
template <typename Parse, typename Format>
int readsBack(const std::uint8_t* data, std::size_t size, Parse parse, Format format)
{
    const auto value = parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (value && parse(format(*value)) != value)
        std::abort();
    return 0;
}

} // namespace zorbel::fuzz
