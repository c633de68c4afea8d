#include "WavFile.h"

namespace zorbel::assets {

namespace {
void put32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

void put16(std::string& bytes, std::uint16_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}
} // namespace

std::string wavFile(int sampleRate, std::span<const std::uint8_t> samples)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    std::string bytes = "RIFF";
    put32(bytes, 36 + dataSize);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, 1); // PCM
    put16(bytes, 1); // mono
    put32(bytes, static_cast<std::uint32_t>(sampleRate));
    put32(bytes, static_cast<std::uint32_t>(sampleRate)); // bytes a second at one byte a sample
    put16(bytes, 1); // bytes a frame
    put16(bytes, 8); // bits a sample
    bytes += "data";
    put32(bytes, dataSize);
    bytes.append(reinterpret_cast<const char*>(samples.data()), samples.size());
    return bytes;
}

} // namespace zorbel::assets
