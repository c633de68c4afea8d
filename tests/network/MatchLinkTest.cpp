// Guards the network layer of a match between two machines, over 127.0.0.1 alone: the proofs and
// keys depend on the code and both nonces, and a link passes authenticated messages while a
// forged, replayed, garbled or oversized line ends the connection in one sentence.

#include "network/MatchLink.h"
#include "network/MatchKeys.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace zorbel {
namespace {

using Outcome = MatchLink::Received::Outcome;
constexpr int waitMs = 5'000;

void needAnApplication()
{
    static int argc = 1;
    static char name[] = "network_tests";
    static char* argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
}

TEST(MatchKeys, EveryProofAndKeyDependsOnTheCodeAndBothNonces)
{
    using namespace matchKeys;
    const std::string proof = joinProof("ABCDEFGHJK", "01", "02");
    EXPECT_EQ(proof.size(), 64U);
    EXPECT_EQ(proof, joinProof("ABCDEFGHJK", "01", "02"));
    for (const std::string& other : { joinProof("ABCDEFGHJL", "01", "02"),
             joinProof("ABCDEFGHJK", "03", "02"), joinProof("ABCDEFGHJK", "01", "03"),
             welcomeProof("ABCDEFGHJK", "01", "02"), sessionKey("ABCDEFGHJK", "01", "02") })
        EXPECT_NE(other, proof);
    const std::string frame = frameAuthentication("key", 'h', 7, "press roll");
    EXPECT_NE(frame, frameAuthentication("key", 'g', 7, "press roll"));
    EXPECT_NE(frame, frameAuthentication("key", 'h', 8, "press roll"));
    EXPECT_NE(frame, frameAuthentication("key", 'h', 7, "press kick"));
    EXPECT_NE(frame, frameAuthentication("yek", 'h', 7, "press roll"));
}

TEST(MatchKeys, AJoinCodeIsTenCharactersThatCannotBeMistakenAndIsTypedLoosely)
{
    const std::string code = matchKeys::newJoinCode();
    EXPECT_EQ(code.size(), 10U);
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKMNPQRSTUVWXYZ23456789"), std::string::npos);
    EXPECT_NE(code, matchKeys::newJoinCode());
    EXPECT_EQ(matchKeys::typedJoinCode("abcde-fghjk "), "ABCDEFGHJK");
    EXPECT_EQ(matchKeys::newNonce().size(), 32U);
    EXPECT_NE(matchKeys::newNonce(), matchKeys::newNonce());
}

// A host's and a guest's link over one connection on 127.0.0.1, authenticated with one key.
class MatchLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        needAnApplication();
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        connect();
    }

    // A new connection, with a link at each end.
    void connect()
    {
        guestSocket = std::make_unique<QTcpSocket>();
        guestSocket->connectToHost(QHostAddress::LocalHost, server.serverPort());
        ASSERT_TRUE(guestSocket->waitForConnected(waitMs));
        ASSERT_TRUE(server.hasPendingConnections() || server.waitForNewConnection(waitMs));
        hostSocket.reset(server.nextPendingConnection());
        host = std::make_unique<MatchLink>(*hostSocket, MatchLink::Side::host);
        host->authenticate(key);
        guest = std::make_unique<MatchLink>(*guestSocket, MatchLink::Side::guest);
        guest->authenticate(key);
    }

    // Writes the bytes as they stand, past the guest's link.
    void writeRaw(const std::string& bytes)
    {
        guestSocket->write(bytes.data(), static_cast<qint64>(bytes.size()));
        ASSERT_TRUE(guestSocket->waitForBytesWritten(waitMs));
    }
    std::string guestFrame(std::uint64_t number, const std::string& message)
    {
        return formatFrame(
                   { number, matchKeys::frameAuthentication(key, 'g', number, message), message })
            + '\n';
    }

    const std::string key = matchKeys::sessionKey("ABCDEFGHJK", "01", "02");
    QTcpServer server;
    std::unique_ptr<QTcpSocket> guestSocket;
    std::unique_ptr<QTcpSocket> hostSocket;
    std::unique_ptr<MatchLink> host;
    std::unique_ptr<MatchLink> guest;
};

TEST_F(MatchLinkTest, AuthenticatedMessagesPassBothWays)
{
    const MatchStep step { 1'200, { 4, 2 }, { { 1'100, Control::roll } } };
    ASSERT_TRUE(host->send(step));
    const auto atGuest = guest->receive(waitMs);
    ASSERT_EQ(atGuest.outcome, Outcome::message);
    EXPECT_EQ(*atGuest.message, MatchMessage(step));
    ASSERT_TRUE(guest->send(GuestPress { Control::up1 }));
    ASSERT_TRUE(guest->send(GuestFollowed { 1'200 }));
    EXPECT_EQ(*host->receive(waitMs).message, MatchMessage(GuestPress { Control::up1 }));
    EXPECT_EQ(*host->receive(waitMs).message, MatchMessage(GuestFollowed { 1'200 }));
}

TEST_F(MatchLinkTest, AHarmfulLineEndsTheConnectionInOneSentence)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string sentence;
    };
    const std::string forged
        = formatFrame({ 1, matchKeys::frameAuthentication("other key", 'g', 1, "press roll"),
              "press roll" })
        + '\n';
    const Case cases[] = {
        { "forged", forged,
            "A message that did not come from the other player was refused, so the connection was "
            "ended." },
        { "replayed", guestFrame(1, "press roll") + guestFrame(1, "press roll"),
            "The other machine's messages came out of order, so the connection was ended." },
        { "skipped", guestFrame(2, "press roll"),
            "The other machine's messages came out of order, so the connection was ended." },
        { "unframed", "press roll\n",
            "The other machine sent a message this game cannot read, so the connection was "
            "ended." },
        { "framed but no message", guestFrame(1, "press nothing"),
            "The other machine sent a message this game cannot read, so the connection was "
            "ended." },
        { "oversized", std::string(longestMatchMessage + 10, '7'),
            "The other machine sent a message longer than any this game sends, so the "
            "connection was ended." },
    };
    for (const Case& harm : cases) {
        SCOPED_TRACE(harm.name);
        connect();
        writeRaw(harm.bytes);
        MatchLink::Received received = host->receive(waitMs);
        if (received.outcome == Outcome::message)
            received = host->receive(waitMs);
        EXPECT_EQ(received.outcome, Outcome::ended);
        EXPECT_EQ(received.sentence, harm.sentence);
    }
}

TEST_F(MatchLinkTest, SilenceWaitsItsTimeAndAClosedConnectionIsLost)
{
    EXPECT_EQ(host->receive(20).outcome, Outcome::timedOut);
    guestSocket->disconnectFromHost();
    const auto received = host->receive(waitMs);
    EXPECT_EQ(received.outcome, Outcome::ended);
    EXPECT_EQ(received.sentence, connectionLost);
}

} // namespace
} // namespace zorbel
