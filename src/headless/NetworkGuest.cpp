/*
 * Plays the guest's side of a network match, following the host rather than running the match
 * itself. It joins with a proof of the join code, starts the same match from the host's setup,
 * then takes one step after another and answers each with its presses and the point it has
 * reached. A cut sends it back to joining, with the game and its progress kept, until the
 * reconnect time runs out. A farewell from either side, or a step that cannot be followed, ends
 * the match for good.
 */
#include "game/FollowedMatch.h"
#include "headless/NetworkSideGame.h"
#include "network/MatchKeys.h"
#include "network/MatchLink.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>

#include <memory>
#include <ostream>

namespace zorbel {

namespace {

// Serves both as the wait for one connection and as the time allowed for the first join as a
// whole.
constexpr int connectWaitMs = 5'000;
constexpr int reconnectPauseMs = 250;

class GuestSide {
public:
    GuestSide(const NetworkSideOptions& options, std::ostream& err)
        : m_options(options)
        , m_err(err)
    {
    }
    int run(std::ostream& out);

private:
    // What became of one try to join: joined, or not reached, or turned away with a sentence.
    struct Joining {
        // Neither joined nor refused means the host was not reached or gave no usable answer,
        // which is worth another try. A refusal is final and ends the trying.
        bool joined = false;
        std::optional<std::string> refusal;
    };
    Joining join();
    // Tries to join until the host answers or the time runs out.
    Joining joinWithin(int waitMs);
    Joining answerHello(std::unique_ptr<QTcpSocket> socket, std::unique_ptr<MatchLink> link,
        const HostHello& hello);
    Joining takeWelcome(const HostWelcome& welcome);
    std::optional<std::string> rejoin();
    enum class Followed { over, lost, abandoned };
    Followed followTheHost();
    bool sendPresses();
    int fail(const std::string& sentence);

    const NetworkSideOptions& m_options;
    std::ostream& m_err;
    FollowedMatch m_followed;
    // Built from the scheduler and draws of m_followed, so it has to be declared after it.
    SideGame m_side { m_options, m_followed.scheduler(), m_followed.draws() };
    std::unique_ptr<QTcpSocket> m_socket;
    // Built on the socket above, so it is declared after it and destroyed before it.
    std::unique_ptr<MatchLink> m_link;
    // Set once the match has started here, and from then on the mark that a later join is a return
    // to the same match.
    std::optional<ReplaySetup> m_setup;
    int m_reconnectSeconds = 60;
    std::string m_sentence;
};

int GuestSide::run(std::ostream& out)
{
    if (const auto refusal = m_side.game.startUp())
        return fail(*refusal);
    const Joining first = joinWithin(connectWaitMs);
    if (!first.joined)
        return fail(first.refusal.value_or("The host at " + m_options.address + " port "
            + std::to_string(m_options.port) + " could not be reached."));
    // Being joined guarantees both m_link and m_setup, which the loop and the score line below use
    // unchecked.
    for (;;) {
        const Followed followed = followTheHost();
        if (followed == Followed::abandoned)
            return fail(m_sentence);
        if (followed == Followed::over)
            break;
        if (const auto problem = rejoin())
            return fail(*problem);
    }
    m_link->close();
    // The score goes out before a saving problem is reported, so a match played to its end still
    // shows its result when the exit status is 1.
    out << scoreLine(m_side.game, m_setup->name1, m_setup->name2) << '\n';
    if (const auto& problem = m_side.game.saveProblem())
        return fail(*problem);
    return 0;
}

GuestSide::Joining GuestSide::join()
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QString::fromStdString(m_options.address), m_options.port);
    if (!socket->waitForConnected(connectWaitMs))
        return {};
    auto link = std::make_unique<MatchLink>(*socket, MatchLink::Side::guest);
    const auto answer = link->receive(answerWaitMs);
    const auto* hello = answer.message ? std::get_if<HostHello>(&*answer.message) : nullptr;
    if (!hello)
        return {};
    return answerHello(std::move(socket), std::move(link), *hello);
}

GuestSide::Joining GuestSide::answerHello(
    std::unique_ptr<QTcpSocket> socket, std::unique_ptr<MatchLink> link, const HostHello& hello)
{
    // Versions are compared before any proof is made, so a mismatch is explained as such and not
    // taken for a wrong code.
    if (hello.version != networkVersion()) {
        link->send(Farewell { versionsDiffer(hello.version) });
        return { false, versionsDiffer(hello.version) };
    }
    // A new nonce for each try ties the proofs and the session key to this one connection. The
    // message carries the proof made from the code, not the code.
    const std::string guestNonce = matchKeys::newNonce();
    const std::string& code = m_options.code;
    // How far this guest has followed the match: nothing of it yet on a first join, or after a
    // welcome that never came, where the host gives the whole match again.
    const Millis followedTo = m_setup ? m_followed.followedTo() : 0;
    link->send(GuestJoin { networkVersion(), guestNonce,
        matchKeys::joinProof(code, hello.hostNonce, guestNonce), m_options.name, followedTo });
    const auto answer = link->receive(answerWaitMs);
    if (const auto* farewell = answer.message ? std::get_if<Farewell>(&*answer.message) : nullptr)
        return { false, farewell->sentence };
    const auto* welcome = answer.message ? std::get_if<HostWelcome>(&*answer.message) : nullptr;
    if (!welcome)
        return {};
    // The host has to prove the code too, before its setup is used or the link is kept.
    if (!matchKeys::sameProof(
            welcome->proof, matchKeys::welcomeProof(code, hello.hostNonce, guestNonce)))
        return { false, "The host does not know the join code, so this machine left." };
    // The welcome is the last message before the session key applies. The host switches right
    // after sending it and this side right after reading it, so both change at the same point.
    link->authenticate(matchKeys::sessionKey(code, hello.hostNonce, guestNonce));
    // After a cut this replaces the old link while the old socket it was built on still exists.
    // The link must also be in place before takeWelcome, which may send a farewell on it.
    m_link = std::move(link);
    m_socket = std::move(socket);
    return takeWelcome(*welcome);
}

GuestSide::Joining GuestSide::takeWelcome(const HostWelcome& welcome)
{
    // On a return the game is already running, so the welcome starts nothing and the missed steps
    // follow as ordinary ones.
    if (m_setup)
        return { true, std::nullopt };
    if (welcome.setup.name2 != m_options.name)
        return { false, "The host started the match for another guest, so this machine left." };
    const StartOutcome outcome = m_followed.start(m_side.game, welcome.setup);
    if (!outcome.started()) {
        const std::string problem = startProblems(outcome);
        m_link->send(Farewell { problem });
        return { false, problem };
    }
    m_setup = welcome.setup;
    m_reconnectSeconds = welcome.reconnectSeconds;
    return { true, std::nullopt };
}

// The deadline is looked at only after a try, so there is at least one, and a slow try may run
// past it. A host that refuses connections at once is tried about twenty times in 5,000 ms, with
// 250 ms between.
GuestSide::Joining GuestSide::joinWithin(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        Joining joining = join();
        if (joining.joined || joining.refusal || deadline.hasExpired())
            return joining;
        QThread::msleep(reconnectPauseMs);
    }
}

// Joins again until the host takes this guest back, or the time for a cut runs out.
std::optional<std::string> GuestSide::rejoin()
{
    const Joining joining = joinWithin(m_reconnectSeconds * 1000);
    if (joining.joined)
        return std::nullopt;
    if (joining.refusal)
        return joining.refusal;
    return "The connection to " + m_setup->name1 + " was lost for "
        + std::to_string(m_reconnectSeconds) + " seconds, so the match is abandoned.";
}

GuestSide::Followed GuestSide::followTheHost()
{
    for (;;) {
        const MatchLink::Received received = m_link->receive(answerWaitMs);
        const MatchMessage* message = received.message ? &*received.message : nullptr;
        if (const auto* farewell = message ? std::get_if<Farewell>(message) : nullptr) {
            m_sentence = farewell->sentence;
            return Followed::abandoned;
        }
        const auto* step = message ? std::get_if<MatchStep>(message) : nullptr;
        // Silence, a broken connection and a message of the wrong kind are all treated as a cut,
        // which rejoining may mend.
        if (!step) {
            m_err << whyTheConnectionEnded(received) << '\n';
            m_link->drop();
            return Followed::lost;
        }
        if (auto problem = m_followed.follow(m_side.game, *step, m_side.clickTaken)) {
            m_link->send(Farewell { *problem });
            m_sentence = std::move(*problem);
            return Followed::abandoned;
        }
        // The step that ends the match gets no answer, and the host does not wait for one.
        if (!m_side.game.matchInPlay())
            return Followed::over;
        if (!sendPresses())
            return Followed::lost;
    }
}

// The presses go first and the followed time last, because the host reads presses until that time
// arrives and then moves on. The presses are only sent, not clicked on this side's game.
bool GuestSide::sendPresses()
{
    for (const Control control : m_side.presses(2, m_options.strength)) {
        if (!m_link->send(GuestPress { control }))
            return false;
    }
    return m_link->send(GuestFollowed { m_followed.followedTo() });
}

int GuestSide::fail(const std::string& sentence)
{
    return failWith(m_err, sentence);
}
} // namespace

int joinNetworkMatch(const NetworkSideOptions& options, std::ostream& out, std::ostream& err)
{
    return GuestSide(options, err).run(out);
}

} // namespace zorbel
