#include "headless/MatchFields.h"

#include <algorithm>
#include <array>

namespace zorbel {

namespace {
using S = MatchState;
constexpr MatchField number(std::string_view name, int S::*member)
{
    return { name, member, nullptr };
}
constexpr MatchField direction(std::string_view name, Direction S::*member)
{
    return { name, nullptr, member };
}

constexpr std::array fields = {
    number("c", &S::c),
    number("d", &S::d),
    number("e", &S::e),
    number("delay", &S::delay),
    number("player", &S::player),
    number("die3", &S::die3),
    number("die4", &S::die4),
    number("die6", &S::die6),
    direction("dir1", &S::dir1),
    direction("dir2", &S::dir2),
    number("clicks1", &S::clicks1),
    number("clicks2", &S::clicks2),
    number("diea", &S::diea),
    number("dieb", &S::dieb),
    number("start1", &S::start1),
    number("off", &S::off),
    number("off1", &S::off1),
    number("mina", &S::mina),
    number("quarter", &S::quarter),
    number("clock", &S::clock),
    number("timeout", &S::timeout),
    number("delay1", &S::delay1),
    number("ballx", &S::ballx),
    number("bally", &S::bally),
    number("check", &S::check),
    number("Check1", &S::Check1),
    number("Check2", &S::Check2),
    number("check3", &S::check3),
    number("stat1", &S::stat1),
    number("stat2", &S::stat2),
    number("draw1", &S::draw1),
    number("draw2", &S::draw2),
    number("tl3", &S::tl3),
    number("tl4", &S::tl4),
    number("play3", &S::play3),
};
} // namespace

int MatchField::get(const MatchState& state) const
{
    return number ? state.*number : static_cast<int>(state.*direction);
}

bool MatchField::set(MatchState& state, int value) const
{
    if (number) {
        state.*number = value;
        return true;
    }
    if (value < static_cast<int>(Direction::none) || value > static_cast<int>(Direction::right))
        return false;
    state.*direction = static_cast<Direction>(value);
    return true;
}

std::span<const MatchField> matchFields()
{
    return fields;
}

const MatchField* matchFieldByName(std::string_view name)
{
    const auto found = std::ranges::find(fields, name, &MatchField::name);
    return found == fields.end() ? nullptr : &*found;
}

} // namespace zorbel
