#pragma once

#include "core/Scheduler.h"
#include "game/ReplayText.h"
#include "match/Control.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorbel {

// What two machines playing one match say to each other, one line a message. The host decides the
// match and tells the guest each step of it; the guest says only which of its controls it pressed.
// Every line comes from another machine, so each is bounded and checked before it means anything.

// The longest line either side sends or reads; a longer one ends the connection.
inline constexpr std::size_t longestMatchMessage = 8192;
// The most draws or clicks one step carries: a step is a tenth of a second of the match.
inline constexpr std::size_t mostEventsInAStep = 256;

// The host's first line, before anything is trusted: its program's version and its nonce.
struct HostHello {
    std::string version;
    std::string hostNonce;
    bool operator==(const HostHello&) const = default;
};

// The guest's answer: its version, its nonce, the proof that it knows the join code, its name, and
// for a guest coming back after a cut, how far it had followed the match.
struct GuestJoin {
    std::string version;
    std::string guestNonce;
    std::string proof;
    std::string name;
    std::optional<Millis> followedTo;
    bool operator==(const GuestJoin&) const = default;
};

// The host's welcome: the proof that it knows the code too, the match as it was started, and how
// long a cut connection may last before both sides abandon the match.
struct HostWelcome {
    std::string proof;
    ReplaySetup setup;
    int reconnectSeconds = 60;
    bool operator==(const HostWelcome&) const = default;
};

// One sentence that ends the connection, from either side.
struct Farewell {
    std::string sentence;
    bool operator==(const Farewell&) const = default;
};

// The match from the end of the step before up to `reachedAt`, time since the match began: the
// draws made, in order, and the clicks taken, each with its time.
struct MatchStep {
    Millis reachedAt = 0;
    std::vector<int> draws;
    std::vector<ReplayClick> clicks; // `after` is the time since the match began
    bool operator==(const MatchStep&) const = default;
};

// A control the guest pressed on its board.
struct GuestPress {
    Control control = Control::roll;
    bool operator==(const GuestPress&) const = default;
};

// The guest has followed the match up to the time, and pressed all it means to there.
struct GuestFollowed {
    Millis reachedAt = 0;
    bool operator==(const GuestFollowed&) const = default;
};

using MatchMessage = std::variant<HostHello, GuestJoin, HostWelcome, Farewell, MatchStep,
    GuestPress, GuestFollowed>;

std::string formatMatchMessage(const MatchMessage& message);
// The message the line holds, or nothing for a line that is not one: unknown, malformed, out of
// bounds.
std::optional<MatchMessage> readMatchMessage(std::string_view line);

// Every message after the welcome goes in a frame: its number in the side's count from 1, the code
// that proves who sent it, and the message.
struct MessageFrame {
    std::uint64_t number = 0;
    std::string authentication;
    std::string message;
    bool operator==(const MessageFrame&) const = default;
};

std::string formatFrame(const MessageFrame& frame);
std::optional<MessageFrame> readFrame(std::string_view line);

// A name or sentence as one word, and back: bytes past printable ASCII, spaces and '%' written as
// %XX.
std::string encodedWord(std::string_view text);
std::optional<std::string> decodedWord(std::string_view word);

} // namespace zorbel
