#pragma once

#include "game/NetworkMessages.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>

class QTcpSocket;

namespace zorbel {

// One side's end of the connection between two machines, waiting as long as it is told: lines in
// and out, each bounded; once the handshake has given it a key, every message goes in a frame,
// numbered and authenticated, and a frame out of turn, forged or garbled ends the connection.
class MatchLink {
public:
    enum class Side : char { host = 'h', guest = 'g' };

    // What came, or why nothing did: the time ran out, or the connection ended, with the
    // sentence that says why.
    struct Received {
        enum class Outcome { message, timedOut, ended };
        Outcome outcome = Outcome::ended;
        std::optional<MatchMessage> message;
        std::string sentence;
    };

    MatchLink(QTcpSocket& socket, Side side);

    // From now on every message goes in a frame authenticated with the key.
    void authenticate(std::string key);
    bool authenticated() const { return m_key.has_value(); }

    // Sends the message and waits until it has gone; false when the connection has ended.
    bool send(const MatchMessage& message);
    // Waits up to `milliseconds` for the next message.
    Received receive(int milliseconds);
    // Ends the connection, once what was sent has gone.
    void close();
    // Ends the connection at once: the other side finds it lost and may come back.
    void drop();

private:
    Received ended(std::string sentence);
    Received read(const std::string& line);
    std::optional<std::string> takeLine();

    QTcpSocket& m_socket;
    Side m_side;
    QByteArray m_unread;
    std::optional<std::string> m_key;
    std::uint64_t m_sent = 0;
    std::uint64_t m_received = 0;
};

// The sentence for a connection that ended without a word from the other side.
inline constexpr std::string_view connectionLost = "The connection to the other machine was lost.";

} // namespace zorbel
