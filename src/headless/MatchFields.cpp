/*
 * Maps the names scripts use to the match state, the computer's strength and the match timers. An
 * entry for a field carries two plain function pointers, mostly stamped out from templates by
 * pointer to member, so a caller can find it by name and read or set it as an int without knowing
 * the field's type. Setting an enum goes through its list of codes first, and a number outside the
 * list changes nothing. The tables are constant; the state and the computer are handed in on each
 * call.
 */
#include "headless/MatchFields.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>

namespace zorbel {

namespace {
using S = MatchState;

// The codes a script may set a coded field to, by the field's type.
constexpr auto codesOf(Direction)
{
    using enum Direction;
    return std::array { none, up, down, left, right };
}
constexpr auto codesOf(Landing)
{
    using enum Landing;
    return std::array { none, moved, goal, leftBehind, rightBehind };
}
constexpr auto codesOf(ReverseKick)
{
    using enum ReverseKick;
    return std::array { settled, withoutTurnPoint, pending };
}
constexpr auto codesOf(ComputerStrength)
{
    using enum ComputerStrength;
    return std::array { easy, classic, strong };
}
// The order within a list does not matter, since codes are found by their numbers. A new
// enumerator has to be added here before a script can set it, and the wording beside the field in
// the table, here 0 to 9 for ten steps, changes with it.
constexpr auto codesOf(ComputerStep)
{
    using enum ComputerStep;
    return std::array { aboutToPlan, planned, fellBack, thinking, showingDice, diceShown,
        showingFirstDirection, showingSecondDirection, kicking, kicked };
}

// The state a script name stands for: a field of the match state, or one coordinate of a square.
template <auto member, auto part> decltype(auto) at(auto& state)
{
    // Returning by decltype(auto) keeps this a reference, const or not as the state is, so that
    // write can assign through it. The branch is settled at compile time, because a null part
    // could not be applied to a member at all.
    if constexpr (part == nullptr)
        return (state.*member);
    else
        return (state.*member.*part);
}

// The code whose number is `value`; nothing when the value is none of the codes.
template <typename Code> std::optional<Code> codeNumbered(int value)
{
    // The default value only picks the overload, so an enum field without its own codesOf does not
    // compile. Searching rather than casting matters where the codes have gaps: a landing of 2
    // lies between 1 and 100 and yields nothing.
    const auto codes = codesOf(Code {});
    const auto found
        = std::ranges::find(codes, value, [](Code code) { return static_cast<int>(code); });
    return found == codes.end() ? std::nullopt : std::optional(*found);
}

template <auto member, auto part> int read(const MatchState& state, const Computer&)
{
    return static_cast<int>(at<member, part>(state));
}

// A refused code returns before the assignment, so the field keeps its old value. A field that is
// no enum takes the number with no range check and reports true.
template <auto member, auto part> bool write(MatchState& state, Computer&, int value)
{
    auto& target = at<member, part>(state);
    using Value = std::remove_cvref_t<decltype(target)>;
    if constexpr (std::is_enum_v<Value>) {
        const auto code = codeNumbered<Value>(value);
        if (!code)
            return false;
        target = *code;
    } else {
        target = value;
    }
    return true;
}

// The template arguments are fixed in the functions themselves, so entries for fields of different
// types share one type and fit in one array.
template <auto member, auto part = nullptr>
constexpr MatchField field(std::string_view name, std::string_view codes = {})
{
    return { name, &read<member, part>, &write<member, part>, codes };
}

// How the computer plays player 2, which the computer holds rather than the match.
int readStrength(const MatchState&, const Computer& computer)
{
    return static_cast<int>(computer.strengthFor(2));
}

// The strength is changed only when the number is a code; otherwise the computer plays on as
// before and the script gets false.
bool writeStrength(MatchState&, Computer& computer, int value)
{
    const auto strength = codeNumbered<ComputerStrength>(value);
    if (strength)
        computer.playAs(*strength);
    return strength.has_value();
}

// The script's names are the game's own, kept as stored scripts spell them.
constexpr std::array fields = {
    field<&S::reverseKick>("c", "a reverse-kick code 0 to 2"),
    field<&S::landing>("d", "a landing code 0, 1, 100, 200 or 300"),
    field<&S::celebrationStep>("e"),
    field<&S::flightBeat>("delay"),
    field<&S::player>("player"),
    field<&S::firstLegSteps>("die3"),
    field<&S::secondLegSteps>("die4"),
    field<&S::secondDie>("die6"),
    field<&S::firstDirection>("dir1", "a direction code 0 to 4"),
    field<&S::secondDirection>("dir2", "a direction code 0 to 4"),
    field<&S::firstPadClicks>("clicks1"),
    field<&S::secondPadClicks>("clicks2"),
    field<&S::turnPoint, &Square::x>("diea"),
    field<&S::turnPoint, &Square::y>("dieb"),
    field<&S::rollAfterBounce>("start1"),
    field<&S::secondsGoneInQuarter>("off"),
    field<&S::secondsPerQuarter>("off1"),
    field<&S::minutesPerQuarter>("mina"),
    field<&S::quarter>("quarter"),
    field<&S::secondsPerTurn>("clock"),
    field<&S::turnTimer>("timeout"),
    field<&S::thinkTimeMs>("delay1"),
    field<&S::candidateLanding, &Square::x>("ballx"),
    field<&S::candidateLanding, &Square::y>("bally"),
    field<&S::candidate>("check"),
    field<&S::target>("Check1"),
    field<&S::computerStep>("Check2", "a computer step 0 to 9"),
    field<&S::diceToThrow>("check3"),
    field<&S::bounceRange1>("stat1"),
    field<&S::bounceRange2>("stat2"),
    field<&S::bounceDraw1>("draw1"),
    field<&S::bounceDraw2>("draw2"),
    field<&S::finalPoints1>("tl3"),
    field<&S::finalPoints2>("tl4"),
    field<&S::humanPlayers>("play3"),
    // How the computer plays player 2: 0 Easy, 1 Classic, 2 Strong.
    MatchField { "computer", &readStrength, &writeStrength, "a computer strength 0 to 2" },
};

// The size is written out because the bare inner braces give deduction no type to work from. A
// sixth timer needs it raised, or the array does not compile.
constexpr std::array<MatchTimer, 5> timers = { {
    { "swatch", &MatchTimers::clockTimer },
    { "swatch1", &MatchTimers::flightTimer },
    { "swatch2", &MatchTimers::celebrationTimer },
    { "swatch3", &MatchTimers::computerTimer },
    { "swatch5", &MatchTimers::pauseTimer },
} };
} // namespace

std::span<const MatchField> matchFields()
{
    return fields;
}

// Names match exactly, case included. The pointer leads into the constant table, so it stays valid
// for the whole run, and is null for an unknown name.
const MatchField* matchFieldByName(std::string_view name)
{
    const auto found = std::ranges::find(fields, name, &MatchField::name);
    return found == fields.end() ? nullptr : &*found;
}

std::span<const MatchTimer> matchTimers()
{
    return timers;
}

} // namespace zorbel
