#include "game/NetworkMessages.h"

#include <charconv>

namespace zorbel {

namespace {
constexpr std::size_t longestHexWord = 128;
constexpr std::size_t longestVersion = 32;
constexpr int largestDraw = 1'000'000;
constexpr int longestReconnectWait = 3600;

std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const auto space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
    }
    return words;
}

std::optional<std::int64_t> wholeNumber(std::string_view word, std::int64_t largest)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > largest)
        return std::nullopt;
    return value;
}

std::optional<Millis> matchTime(std::string_view word)
{
    return wholeNumber(word, longestReplay);
}

bool isHexWord(std::string_view word)
{
    return !word.empty() && word.size() <= longestHexWord
        && word.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool isVersion(std::string_view word)
{
    return !word.empty() && word.size() <= longestVersion
        && word.find_first_not_of(
               "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.+-~")
        == std::string_view::npos;
}

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// A list of words joined by commas, "-" for none.
template <typename Item, typename Write>
std::string listWord(const std::vector<Item>& items, Write write)
{
    if (items.empty())
        return "-";
    std::string text;
    for (const Item& item : items)
        text += (text.empty() ? "" : ",") + write(item);
    return text;
}

template <typename Item, typename Read>
std::optional<std::vector<Item>> readList(std::string_view word, Read read)
{
    std::vector<Item> items;
    if (word == "-")
        return items;
    while (true) {
        const auto comma = word.find(',');
        const auto item = read(word.substr(0, comma));
        if (!item || items.size() == mostEventsInAStep)
            return std::nullopt;
        items.push_back(*item);
        if (comma == std::string_view::npos)
            return items;
        word.remove_prefix(comma + 1);
    }
}

std::optional<int> readDraw(std::string_view word)
{
    const auto value = wholeNumber(word, largestDraw);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<ReplayClick> readTimedClick(std::string_view word)
{
    auto click = readShortClick(word);
    if (click && click->after > longestReplay)
        return std::nullopt;
    return click;
}

std::string format(const HostHello& hello)
{
    return "hello " + hello.version + ' ' + hello.hostNonce;
}

std::string format(const GuestJoin& join)
{
    return "join " + join.version + ' ' + join.guestNonce + ' ' + join.proof + ' '
        + (join.followedTo ? std::to_string(*join.followedTo) : "-") + ' ' + encodedWord(join.name);
}

std::string format(const HostWelcome& welcome)
{
    const ReplaySetup& setup = welcome.setup;
    return "welcome " + welcome.proof + ' ' + std::to_string(setup.minutes) + ' '
        + (setup.timerOn ? "on" : "off") + ' ' + std::to_string(setup.secondsPerTurn) + ' '
        + std::to_string(welcome.reconnectSeconds) + ' ' + encodedWord(setup.name1) + ' '
        + encodedWord(setup.name2);
}

std::string format(const Farewell& farewell)
{
    return "bye " + encodedWord(farewell.sentence);
}

std::string format(const MatchStep& step)
{
    return "step " + std::to_string(step.reachedAt) + ' '
        + listWord(step.draws, [](int draw) { return std::to_string(draw); }) + ' '
        + listWord(step.clicks, shortClick);
}

std::string format(const GuestPress& press)
{
    return "press " + std::string(controlName(press.control));
}

std::string format(const GuestFollowed& followed)
{
    return "followed " + std::to_string(followed.reachedAt);
}

std::optional<MatchMessage> readHello(const std::vector<std::string_view>& words)
{
    if (words.size() != 3 || !isVersion(words[1]) || !isHexWord(words[2]))
        return std::nullopt;
    return HostHello { std::string(words[1]), std::string(words[2]) };
}

std::optional<MatchMessage> readJoin(const std::vector<std::string_view>& words)
{
    if (words.size() != 6 || !isVersion(words[1]) || !isHexWord(words[2]) || !isHexWord(words[3]))
        return std::nullopt;
    const auto name = decodedWord(words[5]);
    const auto followedTo = matchTime(words[4]);
    if (!name || (words[4] != "-" && !followedTo))
        return std::nullopt;
    return GuestJoin { std::string(words[1]), std::string(words[2]), std::string(words[3]), *name,
        followedTo };
}

std::optional<MatchMessage> readWelcome(const std::vector<std::string_view>& words)
{
    if (words.size() != 8 || !isHexWord(words[1]) || (words[3] != "on" && words[3] != "off"))
        return std::nullopt;
    const auto minutes = wholeNumber(words[2], 4);
    const auto seconds = wholeNumber(words[4], 3600);
    const auto reconnectSeconds = wholeNumber(words[5], longestReconnectWait);
    const auto name1 = decodedWord(words[6]);
    const auto name2 = decodedWord(words[7]);
    if (!minutes || *minutes < 1 || !seconds || !reconnectSeconds || !name1 || !name2)
        return std::nullopt;
    ReplaySetup setup { .players = 2,
        .name1 = *name1,
        .name2 = *name2,
        .minutes = static_cast<int>(*minutes),
        .timerOn = words[3] == "on",
        .secondsPerTurn = static_cast<int>(*seconds) };
    return HostWelcome { std::string(words[1]), setup, static_cast<int>(*reconnectSeconds) };
}

std::optional<MatchMessage> readStep(const std::vector<std::string_view>& words)
{
    if (words.size() != 4)
        return std::nullopt;
    const auto reachedAt = matchTime(words[1]);
    auto draws = readList<int>(words[2], readDraw);
    auto clicks = readList<ReplayClick>(words[3], readTimedClick);
    if (!reachedAt || !draws || !clicks)
        return std::nullopt;
    return MatchStep { *reachedAt, std::move(*draws), std::move(*clicks) };
}

std::optional<MatchMessage> readPress(const std::vector<std::string_view>& words)
{
    const auto control = words.size() == 2 ? controlByName(words[1]) : std::nullopt;
    if (!control || !takesClicks(*control))
        return std::nullopt;
    return GuestPress { *control };
}
} // namespace

std::string formatMatchMessage(const MatchMessage& message)
{
    return std::visit([](const auto& held) { return format(held); }, message);
}

std::optional<MatchMessage> readMatchMessage(std::string_view line)
{
    if (line.size() > longestMatchMessage)
        return std::nullopt;
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.empty())
        return std::nullopt;
    const std::string_view kind = words[0];
    if (kind == "hello")
        return readHello(words);
    if (kind == "join")
        return readJoin(words);
    if (kind == "welcome")
        return readWelcome(words);
    if (kind == "step")
        return readStep(words);
    if (kind == "press")
        return readPress(words);
    if (kind == "followed" && words.size() == 2) {
        if (const auto reachedAt = matchTime(words[1]))
            return GuestFollowed { *reachedAt };
    }
    if (kind == "bye" && words.size() == 2) {
        if (auto sentence = decodedWord(words[1]))
            return Farewell { std::move(*sentence) };
    }
    return std::nullopt;
}

std::string formatFrame(const MessageFrame& frame)
{
    return std::to_string(frame.number) + ' ' + frame.authentication + ' ' + frame.message;
}

std::optional<MessageFrame> readFrame(std::string_view line)
{
    if (line.size() > longestMatchMessage)
        return std::nullopt;
    const auto firstSpace = line.find(' ');
    const auto secondSpace
        = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos)
        return std::nullopt;
    const auto number = wholeNumber(line.substr(0, firstSpace), INT64_MAX);
    const std::string_view authentication
        = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    if (!number || !isHexWord(authentication))
        return std::nullopt;
    return MessageFrame { static_cast<std::uint64_t>(*number), std::string(authentication),
        std::string(line.substr(secondSpace + 1)) };
}

std::string encodedWord(std::string_view text)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string word;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte > ' ' && byte < 0x7F && ch != '%')
            word += ch;
        else
            word += { '%', hex[byte >> 4], hex[byte & 0xF] };
    }
    return word.empty() ? "%" : word;
}

std::optional<std::string> decodedWord(std::string_view word)
{
    // A lone "%" stands for the empty text, which has no word of its own.
    if (word == "%")
        return std::string();
    std::string text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte <= ' ' || byte >= 0x7F)
            return std::nullopt;
        if (word[i] != '%') {
            text += word[i];
            continue;
        }
        if (i + 2 >= word.size())
            return std::nullopt;
        const int high = hexDigit(word[i + 1]);
        const int low = hexDigit(word[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

} // namespace zorbel
