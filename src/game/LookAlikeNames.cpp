#include "game/LookAlikeNames.h"

#include <unicode/uchar.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace zorbel {

namespace {
std::string quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

// ICU's spoof checker, opened once; nothing when ICU cannot open it.
const USpoofChecker* spoofChecker()
{
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        if (U_FAILURE(status) && opened) {
            uspoof_close(opened);
            opened = nullptr;
        }
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>(opened, &uspoof_close);
    }();
    return checker.get();
}

// The name's confusable skeleton: what is left of it when every character is replaced by the
// one it passes for. It is taken from the decomposed form, so names that differ only in how their
// accents are composed share it. A name that is not well-formed UTF-8 is its own skeleton.
std::string skeleton(std::string_view name)
{
    const USpoofChecker* checker = spoofChecker();
    if (!checker)
        return std::string(name);
    const auto length = static_cast<int32_t>(name.size());
    std::string result(name.size() * 2 + 16, '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t size = uspoof_getSkeletonUTF8(checker, 0, name.data(), length, result.data(),
        static_cast<int32_t>(result.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(static_cast<std::size_t>(size));
        status = U_ZERO_ERROR;
        size = uspoof_getSkeletonUTF8(checker, 0, name.data(), length, result.data(),
            static_cast<int32_t>(result.size()), &status);
    }
    if (U_FAILURE(status))
        return std::string(name);
    result.resize(static_cast<std::size_t>(size));
    return result;
}

// A character that puts nothing of its own on the screen: a blank, a mark that combines with a
// character before it, a format or other invisible character, or one of the blank fillers that
// fonts draw as nothing.
bool showsNothing(UChar32 point)
{
    constexpr UChar32 blankBraillePattern = 0x2800;
    const auto category = U_MASK(u_charType(point));
    constexpr auto invisible = U_GC_Z_MASK | U_GC_M_MASK | U_GC_CF_MASK | U_GC_CC_MASK;
    return (category & invisible) != 0 || u_isUWhiteSpace(point)
        || u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
        || point == blankBraillePattern;
}
} // namespace

bool namesLookAlike(std::string_view name, std::string_view other)
{
    return skeleton(name) == skeleton(other);
}

std::optional<std::string> blankNameProblem(std::string_view name)
{
    const auto length = static_cast<int32_t>(name.size());
    for (int32_t i = 0; i < length;) {
        UChar32 point = 0;
        U8_NEXT(name.data(), i, length, point);
        if (point < 0 || !showsNothing(point))
            return std::nullopt;
    }
    return "A player name cannot be made of blank, combining or invisible characters alone, as "
           "it would show nothing.";
}

std::optional<std::string> lookAlikePlayerProblem(
    std::string_view name, const std::vector<std::string>& players)
{
    if (std::ranges::find(players, name) != players.end())
        return std::nullopt;
    const std::string key = skeleton(name);
    const auto lookAlike = std::ranges::find_if(
        players, [&key](const std::string& player) { return skeleton(player) == key; });
    if (lookAlike == players.end())
        return std::nullopt;
    return "The name " + quoted(name) + " looks like the player " + quoted(*lookAlike)
        + ", so it cannot be a new player.";
}

std::optional<std::string> lookAlikeOpponentsProblem(std::string_view name1, std::string_view name2)
{
    if (name1 == name2 || !namesLookAlike(name1, name2))
        return std::nullopt;
    return "The names " + quoted(name1) + " and " + quoted(name2)
        + " look alike, so they cannot be the two players of one match.";
}

} // namespace zorbel
