#pragma once

#include "game/ReplayText.h"
#include "save/SaveFolder.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

// One replay kept in the replays folder, as the replays window lists it.
struct KeptReplay {
    std::string fileName;
    std::optional<Replay> replay; // nothing when it cannot be read as one
    std::string refusal; // then the sentence that says why
    std::optional<std::string> stamp; // when it was kept, as `keptStamp` tells

    // When it was kept, as the list is ordered: "2026-12-14 06:09"; empty when unknown.
    std::string keptAt() const;
    // "Ann v Bob", or the file's name when it cannot be read.
    std::string players() const;
    // The final score, goals, behinds and points: "5.3 (33) to 2.1 (13)".
    std::string finalScore() const;
    // "4 minutes" a quarter.
    std::string quarterLength() const;
};

// Every replay the folder keeps, newest first, read but not yet played through.
std::vector<KeptReplay> keptReplayList(const SaveFolder& saveFolder);

// The kept replay read again and played through in virtual time: the one sentence that refuses it
// when it does not reproduce its match (or has changed since it was listed), else nothing.
std::optional<std::string> replayRefusal(const SaveFolder& saveFolder, KeptReplay& kept);

} // namespace zorbel
