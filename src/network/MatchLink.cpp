#include "network/MatchLink.h"

#include "network/MatchKeys.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace zorbel {

namespace {
constexpr int sendingTime = 10'000;
} // namespace

MatchLink::MatchLink(QTcpSocket& socket, Side side)
    : m_socket(socket)
    , m_side(side)
{
    // Every message is small and waited for: none may wait to be sent with the next.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void MatchLink::authenticate(std::string key)
{
    m_key = std::move(key);
}

bool MatchLink::send(const MatchMessage& message)
{
    std::string line = formatMatchMessage(message);
    if (m_key) {
        const std::uint64_t number = ++m_sent;
        line = formatFrame({ number,
            matchKeys::frameAuthentication(*m_key, static_cast<char>(m_side), number, line),
            line });
    }
    line += '\n';
    if (m_socket.state() != QAbstractSocket::ConnectedState
        || m_socket.write(line.data(), static_cast<qint64>(line.size())) < 0)
        return false;
    while (m_socket.bytesToWrite() > 0) {
        if (!m_socket.waitForBytesWritten(sendingTime))
            return false;
    }
    return true;
}

MatchLink::Received MatchLink::receive(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        if (const auto line = takeLine())
            return read(*line);
        if (m_unread.size() > static_cast<qsizetype>(longestMatchMessage))
            return ended("The other machine sent a message longer than any this game sends, so "
                         "the connection was ended.");
        if (m_socket.state() != QAbstractSocket::ConnectedState && m_socket.bytesAvailable() == 0)
            return ended(std::string(connectionLost));
        const auto waitMs = static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
        if (!m_socket.waitForReadyRead(waitMs) && m_socket.bytesAvailable() == 0) {
            if (m_socket.error() == QAbstractSocket::SocketTimeoutError)
                return { Received::Outcome::timedOut, std::nullopt, {} };
            return ended(std::string(connectionLost));
        }
        m_unread += m_socket.readAll();
    }
}

std::optional<std::string> MatchLink::takeLine()
{
    const qsizetype end = m_unread.indexOf('\n');
    if (end < 0 || end > static_cast<qsizetype>(longestMatchMessage))
        return std::nullopt;
    std::string line = m_unread.left(end).toStdString();
    m_unread.remove(0, end + 1);
    return line;
}

MatchLink::Received MatchLink::read(const std::string& line)
{
    std::string text = line;
    if (m_key) {
        const auto frame = readFrame(line);
        if (!frame)
            return ended("The other machine sent a message this game cannot read, so the "
                         "connection was ended.");
        const char sender = m_side == Side::host ? 'g' : 'h';
        if (!matchKeys::sameProof(frame->authentication,
                matchKeys::frameAuthentication(*m_key, sender, frame->number, frame->message)))
            return ended("A message that did not come from the other player was refused, so the "
                         "connection was ended.");
        if (frame->number != m_received + 1)
            return ended("The other machine's messages came out of order, so the connection was "
                         "ended.");
        m_received = frame->number;
        text = frame->message;
    }
    auto message = readMatchMessage(text);
    if (!message)
        return ended("The other machine sent a message this game cannot read, so the connection "
                     "was ended.");
    return { Received::Outcome::message, std::move(message), {} };
}

void MatchLink::drop()
{
    m_socket.abort();
}

MatchLink::Received MatchLink::ended(std::string sentence)
{
    drop();
    return { Received::Outcome::ended, std::nullopt, std::move(sentence) };
}

void MatchLink::close()
{
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.waitForBytesWritten(sendingTime);
        m_socket.disconnectFromHost();
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            m_socket.waitForDisconnected(sendingTime);
    }
}

} // namespace zorbel
