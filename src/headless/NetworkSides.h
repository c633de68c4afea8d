#pragma once

#include "save/ComputerStrength.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace zorbel {

// A side of a match between two machines, played by the computer at a strength, in virtual time
// paced by the host: how tests, and players who script, play a network match without windows.
struct NetworkSideOptions {
    std::filesystem::path programFolder; // whose Save/ keeps the match
    std::string today;
    std::string
        address; // the host's address to join; for the host, where it listens (empty: everywhere)
    std::uint16_t port = 0;
    std::string code;
    std::string name;
    ComputerStrength strength = defaultComputerStrength;
    int minutes = 4; // the host's choices
    bool timerOn = true;
    int reconnectSeconds = 60; // how long a cut connection may last before the match is abandoned
};

// Each plays one match to its end, saves it, prints "Ann 53, Bob 41" and returns 0; or prints one
// sentence on `err` and returns 1.
int hostNetworkMatch(const NetworkSideOptions& options, std::ostream& out, std::ostream& err);
int joinNetworkMatch(const NetworkSideOptions& options, std::ostream& out, std::ostream& err);

} // namespace zorbel
