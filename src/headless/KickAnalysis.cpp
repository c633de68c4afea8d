/*
 * Turns a recorded replay into a text account of its kicks. The file is read, parsed and checked
 * to play as it was recorded, and only then are its kicks reviewed, so nothing goes to the output
 * until the last refusal has been ruled out. Two small formatters build the text.
 */
#include "headless/KickAnalysis.h"

#include "game/KickReview.h"
#include "game/MatchAnalysis.h"
#include "game/ReplayPlayback.h"
#include "headless/ReplayFile.h"

#include <cstdio>
#include <string>

namespace zorbel {

namespace {
// The star in the format takes the decimals from the argument ahead of the value. With the sign
// asked for, 0.134 at two decimals becomes +0.13, and a zero still shows its plus.
std::string fixed(double value, int decimals, bool signed_)
{
    char text[32];
    std::snprintf(text, sizeof text, signed_ ? "%+.*f" : "%.*f", decimals, value);
    return text;
}

std::string kickLine(const ReviewedKick& kick, const std::string& name)
{
    return kickClock(kick) + ' ' + name + ": dice " + std::to_string(kick.chosen.dice.first) + ' '
        + std::to_string(kick.chosen.dice.second) + ", kicked " + kickLegs(kick.chosen) + ", best "
        + kickLegs(kick.best) + ", " + fixed(kick.givenAway(), 2, false)
        + " points given away, luck " + fixed(kick.luck, 2, true);
}
} // namespace

int analyseReplay(const std::filesystem::path& file, const FileSystem& fileSystem,
    std::ostream& out, std::ostream& error)
{
    const ReplayFileText text = readReplayFile(file, fileSystem);
    // A file that could not be read takes the same shape as one that could not be parsed, so the
    // one check below refuses both.
    const ReadReplay read
        = text.text ? readReplay(file.string(), *text.text) : ReadReplay { {}, text.refusal };
    if (!read.replay) {
        error << read.refusal << '\n';
        return 1;
    }
    // A match that does not play as it was recorded has no kicks of its own to weigh.
    if (const auto mismatch = replayMismatch(file.string(), *read.replay)) {
        error << *mismatch << '\n';
        return 1;
    }
    const std::vector<ReviewedKick> kicks = reviewKicks(*read.replay);
    const std::array<std::string, 2> names { read.replay->setup.name1, read.replay->setup.name2 };
    for (const ReviewedKick& kick : kicks)
        out << kickLine(kick, names[kick.player == 1 ? 0 : 1]) << '\n';
    const std::array<KickTotals, 2> totals = kickTotals(kicks);
    // Both players get a line, even one without a kick.
    for (std::size_t player = 0; player < totals.size(); ++player) {
        out << names[player] << ": " << totals[player].kicks << " kicks, "
            << fixed(totals[player].givenAway, 1, false) << " points given away, luck "
            << fixed(totals[player].luck, 1, true) << '\n';
    }
    return 0;
}

} // namespace zorbel
