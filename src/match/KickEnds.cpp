#include "match/KickEnds.h"

#include <algorithm>

namespace zorbel {

namespace {
constexpr int dieFaces = 7; // 0 to 6
constexpr int directions = 4; // up, down, left, right
constexpr std::size_t kicksFromASquare = dieFaces * dieFaces * directions * directions;

bool isDie(int steps)
{
    return steps >= 0 && steps < dieFaces;
}

// A pad's direction counted from 0.
std::size_t directionNumber(Direction direction)
{
    return static_cast<std::size_t>(direction) - static_cast<std::size_t>(Direction::up);
}
} // namespace

const KickEnds& KickEnds::table()
{
    static const KickEnds ends;
    return ends;
}

bool KickEnds::holds(const KickAim& aim)
{
    return place(aim).has_value();
}

std::optional<std::size_t> KickEnds::place(const KickAim& aim)
{
    if (aim.reverseKick == ReverseKick::pending || aim.first == Direction::none
        || aim.second == Direction::none || !isDie(aim.firstDie) || !isDie(aim.secondDie))
        return std::nullopt;
    const auto square = playingSquareNumber(aim.ball);
    if (!square)
        return std::nullopt;
    const auto dice = static_cast<std::size_t>(aim.firstDie * dieFaces + aim.secondDie);
    return ((static_cast<std::size_t>(*square) * dieFaces * dieFaces + dice) * directions
               + directionNumber(aim.first))
        * directions
        + directionNumber(aim.second);
}

KickEnds::KickEnds()
{
    using enum Direction;
    m_endOf.resize(playingSquares().size() * kicksFromASquare);
    for (const Square ball : playingSquares()) {
        for (int firstDie = 0; firstDie < dieFaces; ++firstDie) {
            for (int secondDie = 0; secondDie < dieFaces; ++secondDie) {
                for (const Direction first : { up, down, left, right }) {
                    for (const Direction second : { up, down, left, right }) {
                        const KickAim aim { ball, firstDie, secondDie, first, second,
                            ReverseKick::settled };
                        const Square end = kickEnd(aim);
                        auto known = std::ranges::find(m_ends, end);
                        if (known == m_ends.end())
                            known = m_ends.insert(known, end);
                        m_endOf[*place(aim)] = static_cast<std::uint16_t>(known - m_ends.begin());
                    }
                }
            }
        }
    }
}

Square KickEnds::end(const KickAim& aim) const
{
    const auto kick = place(aim);
    return kick ? m_ends[m_endOf[*kick]] : kickEnd(aim);
}

} // namespace zorbel
