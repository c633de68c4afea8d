// Guards the lines two machines of a network match send each other: every message reads back as
// it was written, and a line that is unknown, malformed or out of bounds is no message at all.

#include "game/NetworkMessages.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

const std::string proof(64, 'a');

TEST(NetworkMessages, EveryMessageReadsBackAsItWasWritten)
{
    ReplaySetup setup { .players = 2,
        .name1 = "Ann Lee",
        .name2 = "Bó 100%",
        .minutes = 3,
        .timerOn = true,
        .secondsPerTurn = 7 };
    const MatchMessage messages[] = {
        HostHello { "0.1", "0123456789abcdef" },
        GuestJoin { "0.1", "ab12", proof, "Bob \"B\"", 125'300 },
        GuestJoin { "0.1", "ab12", proof, "Bob", std::nullopt },
        HostWelcome { proof, setup, 60 },
        Farewell { "The join code is wrong." },
        Farewell { "" },
        MatchStep {
            12'300, { 3, 5, 10 }, { { 12'100, Control::roll }, { 12'300, Control::right2 } } },
        MatchStep { 0, {}, {} },
        GuestPress { Control::lefty1 },
        GuestFollowed { 86'400'000 },
    };
    for (const MatchMessage& message : messages) {
        const std::string line = formatMatchMessage(message);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(readMatchMessage(line), message);
    }
}

TEST(NetworkMessages, ALineThatIsNoMessageIsRefused)
{
    const std::string longStep = "step 100 " + std::string(longestMatchMessage, '1') + " -";
    std::string manyDraws = "step 100 1";
    for (std::size_t i = 0; i < mostEventsInAStep; ++i)
        manyDraws += ",1";
    const std::string refused[] = {
        "",
        "goal 6",
        "step",
        "step 100 - - extra",
        "step -5 - -",
        "step 86400001 - -",
        "step 100 1,,2 -",
        "step 100 - 50x",
        "step 100 - 200r,",
        "step 100 1000001 -",
        longStep,
        manyDraws + " -",
        "press die1",
        "press nothing",
        "press",
        "followed 1.5",
        "hello 0.1",
        "hello 0.1 ABCDEF",
        "hello v/1 abcdef",
        "join 0.1 ab " + proof + " - Bob extra",
        "join 0.1 ab " + proof + " 12x Bob",
        "welcome " + proof + " 5 on 10 60 Ann Bob",
        "welcome " + proof + " 0 on 10 60 Ann Bob",
        "welcome " + proof + " 4 yes 10 60 Ann Bob",
        "welcome " + proof + " 4 on 10 99999 Ann Bob",
        "bye %G1",
        "bye 50%",
        "bye two words",
        "step  100 - -",
        " step 100 - -",
    };
    for (const std::string& line : refused) {
        SCOPED_TRACE(line.substr(0, 80));
        EXPECT_EQ(readMatchMessage(line), std::nullopt);
    }
}

TEST(NetworkMessages, AFrameReadsBackAndAMalformedOneIsRefused)
{
    const MessageFrame frame { 42, proof, "press kick" };
    EXPECT_EQ(readFrame(formatFrame(frame)), frame);
    const std::string refused[] = { "42 press kick", "x " + proof + " press kick",
        "42 XYZ press kick", "-1 " + proof + " press kick", "42" };
    for (const std::string& line : refused) {
        SCOPED_TRACE(line);
        EXPECT_EQ(readFrame(line), std::nullopt);
    }
}

TEST(NetworkMessages, AWordHoldsAnyTextAndOnlyWellFormedEscapes)
{
    for (const std::string text : { "", "Ann", "two words", "100%", "Zoë", "tab\there" }) {
        const std::string word = encodedWord(text);
        EXPECT_EQ(word.find_first_of(" \t\n"), std::string::npos) << word;
        EXPECT_EQ(decodedWord(word), text);
    }
    for (const std::string word : { "%4", "%zz", "a b", "\x7f" })
        EXPECT_EQ(decodedWord(word), std::nullopt) << word;
}

} // namespace
} // namespace zorbel
