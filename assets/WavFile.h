#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zorbel::assets {

// A whole WAV file, RIFF header included, of unsigned 8-bit mono PCM samples.
std::string wavFile(int sampleRate, std::span<const std::uint8_t> samples);

} // namespace zorbel::assets
