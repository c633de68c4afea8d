#pragma once

#include "computer/Computer.h"
#include "core/Scheduler.h"
#include "headless/RecordingView.h"
#include "match/Match.h"

#include <string>
#include <utility>
#include <vector>

namespace zorbel {

// Every name a script can read of the match on its board, and of the computer playing in it, at
// the time `now`, with its value, in a stable order: what `state` prints.
std::vector<std::pair<std::string, std::string>> boardStateLines(
    const Match& match, const Computer& computer, const RecordingView& view, Millis now);

} // namespace zorbel
