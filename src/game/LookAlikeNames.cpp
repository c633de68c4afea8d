#include "game/LookAlikeNames.h"

#include "save/PlayerName.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>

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

enum class LetterCase { counts, ignored };

// The name in its compatibility form (NFKC), where a full-width letter is the plain one; where
// letter case does not count, also fully case-folded (NFKC_Casefold), which drops the ignorable
// characters too. A name that is not well-formed UTF-8, or that ICU cannot normalise, stays as it
// is.
std::string compatibilityForm(std::string_view name, LetterCase letterCase)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form = letterCase == LetterCase::counts
        ? icu::Normalizer2::getNFKCInstance(status)
        : icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status) || !decodeUtf8(name))
        return std::string(name);
    std::string result;
    icu::StringByteSink<std::string> sink(&result);
    form->normalizeUTF8(
        0, icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), sink, nullptr, status);
    return U_SUCCESS(status) ? result : std::string(name);
}

// The forms of a name in which two names that share one look alike: its skeleton as written, and
// the skeletons of its compatibility forms with and without letter case.
struct ReadingForms {
    explicit ReadingForms(std::string_view name)
        : asWritten(skeleton(name))
        , compatible(skeleton(compatibilityForm(name, LetterCase::counts)))
        , folded(skeleton(compatibilityForm(name, LetterCase::ignored)))
    {
    }

    bool alike(const ReadingForms& other, LetterCase letterCase) const
    {
        return asWritten == other.asWritten || compatible == other.compatible
            || (letterCase == LetterCase::ignored && folded == other.folded);
    }

    std::string asWritten;
    std::string compatible;
    std::string folded;
};

// A character that shows nothing even beside others: a blank other than the plain space (the
// separator and control categories hold every white space character), a control, a format or other
// default-ignorable character, or the blank braille pattern, which fonts draw as nothing.
bool hidesItself(char32_t point)
{
    constexpr char32_t blankBraillePattern = 0x2800;
    const auto character = static_cast<UChar32>(point);
    constexpr auto invisible = U_GC_Z_MASK | U_GC_CF_MASK | U_GC_CC_MASK;
    return point != U' '
        && ((U_MASK(u_charType(character)) & invisible) != 0
            || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
            || point == blankBraillePattern);
}

// A character that puts nothing of its own on the screen: a space, a mark that combines with a
// character before it, or one that hides itself.
bool showsNothing(char32_t point)
{
    return point == U' ' || (U_MASK(u_charType(static_cast<UChar32>(point))) & U_GC_M_MASK) != 0
        || hidesItself(point);
}

bool isKnown(std::string_view name, const KnownPlayers& known)
{
    return name == known.computer || std::ranges::find(known.stored, name) != known.stored.end();
}

// A stored player's name in other letter case was once that player's very file; the computer's
// in other letter case is free for a player of one's own.
LetterCase letterCaseAgainst(std::string_view player, const KnownPlayers& known)
{
    return player == known.computer ? LetterCase::counts : LetterCase::ignored;
}
} // namespace

bool namesLookAlike(std::string_view name, std::string_view other)
{
    return ReadingForms(name).alike(ReadingForms(other), LetterCase::counts);
}

bool namesLookAlikeInAnyCase(std::string_view name, std::string_view other)
{
    return ReadingForms(name).alike(ReadingForms(other), LetterCase::ignored);
}

std::optional<std::string> blankNameProblem(std::string_view name)
{
    const auto points = decodeUtf8(name);
    if (!points || !std::ranges::all_of(*points, showsNothing))
        return std::nullopt;
    return "A player name cannot be made of blank, combining or invisible characters alone, as "
           "it would show nothing.";
}

std::optional<std::string> hiddenCharacterProblem(std::string_view name)
{
    const auto points = decodeUtf8(name);
    if (!points || std::ranges::none_of(*points, hidesItself))
        return std::nullopt;
    return std::string(hiddenCharacterSentence);
}

std::optional<std::string> newPlayerNameProblem(std::string_view name, const KnownPlayers& known)
{
    if (isKnown(name, known))
        return std::nullopt;
    if (auto hidden = hiddenCharacterProblem(name))
        return hidden;
    std::vector<std::string_view> players(known.stored.begin(), known.stored.end());
    players.push_back(known.computer);
    const ReadingForms forms(name);
    const auto lookAlike = std::ranges::find_if(players, [&](std::string_view player) {
        return forms.alike(ReadingForms(player), letterCaseAgainst(player, known));
    });
    if (lookAlike == players.end())
        return std::nullopt;
    return "The name " + quoted(name) + " looks like the player " + quoted(*lookAlike)
        + ", so it cannot be a new player.";
}

std::optional<std::string> lookAlikeOpponentsProblem(
    std::string_view name1, std::string_view name2, const KnownPlayers& known)
{
    const bool caseCounts = (isKnown(name1, known) && isKnown(name2, known))
        || name1 == known.computer || name2 == known.computer;
    const bool alike
        = caseCounts ? namesLookAlike(name1, name2) : namesLookAlikeInAnyCase(name1, name2);
    if (name1 == name2 || !alike)
        return std::nullopt;
    return "The names " + quoted(name1) + " and " + quoted(name2)
        + " look alike, so they cannot be the two players of one match.";
}

} // namespace zorbel
