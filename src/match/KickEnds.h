#pragma once

#include "match/KickPath.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zorbel {

// Where every kick the computer weighs ends, flown once by the flight's own rules (`kickEnd`) and
// then looked up: from each playing square, with each pair of dice from 0 to 6 and each pair of
// pad directions, the reverse-kick test not pending. (A settled test and one that found no turn
// point fly alike: the test is only ever made on a kick's first step.)
class KickEnds {
public:
    // Flown on first use, in some tens of milliseconds: about what the solve of the computer's
    // worths took to fly its kicks before, which now looks them up too.
    static const KickEnds& table();

    // Whether the table holds the kick.
    static bool holds(const KickAim& aim);
    // Where the kick ends, as `kickEnd` says: from the table when it holds the kick, or else flown.
    Square end(const KickAim& aim) const;

private:
    KickEnds();
    // The kick's place in `m_endOf`; nothing for a kick the table does not hold.
    static std::optional<std::size_t> place(const KickAim& aim);

    std::vector<Square> m_ends; // every end a kick reaches, each once
    std::vector<std::uint16_t> m_endOf; // by each kick's place, its end in `m_ends`
};

} // namespace zorbel
