#pragma once

// The game's sound effects and start-up tune, synthesised from code at build time.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zorbel::assets {

// One embedded sound: its resource name, its sample rate and its length in samples.
struct EmbeddedSound {
    std::string_view name;
    int sampleRate;
    int sampleCount;
};

// Every sound of the game.
std::span<const EmbeddedSound> embeddedSounds();

// The sound's samples: unsigned 8-bit mono PCM (128 is silence), exactly sound.sampleCount of them.
std::vector<std::uint8_t> synthesizeSound(const EmbeddedSound& sound);

} // namespace zorbel::assets
