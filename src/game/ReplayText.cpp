#include "game/ReplayText.h"

#include "game/ScriptLine.h"
#include "match/MatchState.h"
#include "match/Notice.h"
#include "save/ReplayFiles.h"
#include "save/TextLines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

namespace zorbel {

namespace {
// The clicking controls' short names in a replay.
constexpr std::array<std::pair<Control, std::string_view>, 12> shortNames { {
    { Control::roll, "r" },
    { Control::swap, "s" },
    { Control::kick, "k" },
    { Control::bounce, "b" },
    { Control::up1, "u1" },
    { Control::down1, "d1" },
    { Control::lefty1, "l1" },
    { Control::right1, "r1" },
    { Control::up2, "u2" },
    { Control::down2, "d2" },
    { Control::lefty2, "l2" },
    { Control::right2, "r2" },
} };

// A word of a script: in double quotes, where a double quote is written twice.
std::string quotedWord(std::string_view word)
{
    std::string text = "\"";
    for (char ch : word) {
        text += ch;
        if (ch == '"')
            text += '"';
    }
    return text + "\"";
}

void addLine(std::string& text, std::string_view line)
{
    text += line;
    text += "\r\n";
}

// Long lines are cut after so many values or clicks, for an editor's sake.
constexpr std::size_t itemsPerLine = 32;

template <typename Item, typename Write>
void addLongLines(
    std::string& text, std::string_view command, const std::vector<Item>& items, const Write& write)
{
    for (std::size_t first = 0; first < items.size(); first += itemsPerLine) {
        std::string line(command);
        for (std::size_t i = first; i < items.size() && i < first + itemsPerLine; ++i)
            line += " " + write(items[i]);
        addLine(text, line);
    }
}

// The turn timer's seconds never come near an hour.
constexpr int longestTurn = 3600;

template <typename Number> std::optional<Number> number(std::string_view word)
{
    Number value {};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// A wait of a replay: from none to a day.
std::optional<Millis> waitOf(std::string_view word)
{
    const auto wait = number<Millis>(word);
    if (!wait || *wait < 0 || *wait > longestReplay)
        return std::nullopt;
    return wait;
}

// Reads one line of a replay into it; false when the line is not one a replay holds.
class ReplayLines {
public:
    explicit ReplayLines(bool shortClicks)
        : m_shortClicks(shortClicks)
    {
    }

    bool read(const std::vector<std::string>& words)
    {
        const std::string& command = words.front();
        if (command == "new" && !m_seenNew)
            return readNew(words);
        if (command == "set" && words.size() == 3)
            return readSet(words[1], words[2]);
        if (command == "rng" && words.size() > 1 && m_replay.clicks.empty())
            return readDraws(words);
        if (command == "clicks" && words.size() > 1 && !m_seenWait)
            return m_shortClicks ? readShortClicks(words) : readLongClicks(words);
        if (command == "wait" && words.size() == 2 && !m_seenWait) {
            m_seenWait = true;
            const auto wait = waitOf(words[1]);
            m_replay.lastWait = wait.value_or(0);
            return wait.has_value();
        }
        if (command == "expect" && words.size() == 3 && m_seenWait)
            return readExpect(words[1], words[2]);
        return false;
    }

    // The replay once every line is read; nothing when a part is missing.
    std::optional<Replay> whole() const
    {
        if (!m_seenNew || !m_seenWait || !m_seenEnd || m_replay.finalCounters.empty())
            return std::nullopt;
        return m_replay;
    }

private:
    bool readNew(const std::vector<std::string>& words)
    {
        if (words.size() != 6)
            return false;
        ReplaySetup& setup = m_replay.setup;
        setup.players = number<int>(words[1]).value_or(0);
        setup.name1 = words[2];
        setup.name2 = words[3];
        setup.minutes = number<int>(words[4]).value_or(0);
        setup.timerOn = words[5] == "on";
        m_seenNew = true;
        return (setup.players == 1 || setup.players == 2) && setup.minutes >= 1
            && setup.minutes <= 4 && (words[5] == "on" || words[5] == "off");
    }

    bool readSet(const std::string& name, const std::string& value)
    {
        const auto read = number<int>(value);
        if (!m_seenNew || !read || !m_replay.draws.empty())
            return false;
        if (name == "clock") {
            m_replay.setup.secondsPerTurn = *read;
            return *read >= 0 && *read <= longestTurn;
        }
        const auto strength = static_cast<ComputerStrength>(*read);
        if (name == "computer" && std::ranges::count(computerStrengths, strength) == 1
            && m_replay.setup.players == 1) {
            m_replay.setup.computer = strength;
            return true;
        }
        return false;
    }

    bool readDraws(const std::vector<std::string>& words)
    {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto draw = number<int>(words[i]);
            if (!draw)
                return false;
            m_replay.draws.push_back(*draw);
        }
        return true;
    }

    bool readShortClicks(const std::vector<std::string>& words)
    {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto click = readShortClick(words[i]);
            if (!click)
                return false;
            m_replay.clicks.push_back(*click);
        }
        return true;
    }

    bool readLongClicks(const std::vector<std::string>& words)
    {
        if (words.size() % 2 == 0)
            return false;
        for (std::size_t i = 1; i < words.size(); i += 2) {
            const auto after = waitOf(words[i]);
            const auto control = controlByName(words[i + 1]);
            if (!after || !control || !takesClicks(*control))
                return false;
            m_replay.clicks.push_back({ *after, *control });
        }
        return true;
    }

    bool readExpect(const std::string& name, const std::string& value)
    {
        if (name == std::string(noticeName(Notice::FormEnd)) + ".open")
            return m_seenEnd = value == "1";
        const auto label = controlByName(name);
        const auto count = number<int>(value);
        if (!label || !isCounter(*label) || !count || *count < 0 || *count > largestFinalCounter)
            return false;
        m_replay.finalCounters.emplace_back(*label, *count);
        return true;
    }

    bool m_shortClicks;
    Replay m_replay;
    bool m_seenNew = false;
    bool m_seenWait = false;
    bool m_seenEnd = false;
};
} // namespace

Millis Replay::length() const
{
    return std::accumulate(clicks.begin(), clicks.end(), lastWait,
        [](Millis sum, const ReplayClick& click) { return sum + click.after; });
}

std::string formatReplay(const Replay& replay)
{
    const ReplaySetup& setup = replay.setup;
    std::string text;
    addLine(text, replayFormatLine);
    addLine(text,
        "new " + std::to_string(setup.players) + " " + quotedWord(setup.name1) + " "
            + quotedWord(setup.name2) + " " + std::to_string(setup.minutes) + " "
            + (setup.timerOn ? "on" : "off"));
    addLine(text, "set clock " + std::to_string(setup.timerOn ? setup.secondsPerTurn : 0));
    if (setup.players == 1)
        addLine(text, "set computer " + std::to_string(static_cast<int>(setup.computer)));
    addLongLines(text, "rng", replay.draws, [](int draw) { return std::to_string(draw); });
    addLongLines(text, "clicks", replay.clicks, shortClick);
    addLine(text, "wait " + std::to_string(replay.lastWait));
    addLine(text, "expect " + std::string(noticeName(Notice::FormEnd)) + ".open 1");
    for (const auto& [label, value] : replay.finalCounters)
        addLine(text, "expect " + std::string(controlName(label)) + " " + std::to_string(value));
    addLine(text, replayEndLine);
    return text;
}

std::optional<std::string> replayFormatProblem(std::string_view shown, std::string_view text)
{
    const std::string name(shown);
    switch (replayShape(text)) {
    case ReplayShape::notAReplay:
        return "The file " + name + " is not a Zorbel replay.";
    case ReplayShape::otherFormat:
        return "The replay " + name + " is in format "
            + splitLines(text).front().substr(replayFormatPrefix.size())
            + ", which this version of Zorbel does not play.";
    case ReplayShape::cutShort:
        return "The replay " + name + " is cut short.";
    case ReplayShape::whole:
        break;
    }
    return std::nullopt;
}

ReadReplay readReplay(std::string_view shown, std::string_view text)
{
    if (auto problem = replayFormatProblem(shown, text))
        return { std::nullopt, std::move(*problem) };
    const std::vector<std::string> lines = splitLines(text);
    // Format 1 wrote each click as a time and a control's full name.
    ReplayLines replay(lines.front() == replayFormatLine);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto words = splitScriptLine(lines[i]);
        if (!words || (!words->empty() && !replay.read(*words)))
            return { std::nullopt,
                "The replay " + std::string(shown) + " is garbled at line " + std::to_string(i + 1)
                    + "." };
    }
    auto whole = replay.whole();
    if (!whole)
        return { std::nullopt, "The replay " + std::string(shown) + " is not whole." };
    // Each wait is at most a day, so the sum cannot overflow.
    if (whole->length() > longestReplay)
        return { std::nullopt,
            "The replay " + std::string(shown) + " is garbled: it lasts longer than any match." };
    return { std::move(whole), {} };
}

std::string shortClick(const ReplayClick& click)
{
    const auto named
        = std::ranges::find(shortNames, click.control, &decltype(shortNames)::value_type::first);
    return std::to_string(click.after) + std::string(named->second);
}

std::optional<ReplayClick> readShortClick(std::string_view word)
{
    const auto letters = word.find_first_not_of("0123456789");
    if (letters == 0 || letters == std::string_view::npos)
        return std::nullopt;
    const auto after = waitOf(word.substr(0, letters));
    const auto named = std::ranges::find(
        shortNames, word.substr(letters), &decltype(shortNames)::value_type::second);
    if (!after || named == shortNames.end())
        return std::nullopt;
    return ReplayClick { *after, named->first };
}

} // namespace zorbel
