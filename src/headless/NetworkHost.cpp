/*
 * Runs a network match as its host, whose virtual clock drives both machines. It listens until one
 * guest proves the join code, starts the match under that guest's name, and then repeats a fixed
 * round: press for player 1, advance the clock, send the step, and wait for the guest's answer.
 * When the connection is lost the match stands still while the host listens again, and a returning
 * guest is sent the steps it missed before play goes on.
 */
#include "core/VirtualScheduler.h"
#include "game/FilledNewGame.h"
#include "headless/NetworkSideGame.h"
#include "network/MatchKeys.h"
#include "network/MatchLink.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <ostream>
#include <random>

namespace zorbel {

namespace {
using Outcome = MatchLink::Received::Outcome;

// A tenth of a second of the match a step: the guest's presses come back within one.
constexpr Millis stepLength = 100;
// Two minutes, as the sentence in admitAGuest spells out; the two change together.
constexpr int firstGuestWaitMs = 120'000;
// The sentence in wrongCode names this number in words, so it changes with it.
constexpr int wrongCodesAllowed = 5;

// Clicks each control where the board takes it, in order.
void press(Game& game, const RecordingView& view, const std::vector<Control>& controls)
{
    // The board is asked again before each click, since the click before it may have changed what
    // it takes.
    for (const Control control : controls) {
        if (view.takesClick(control))
            game.match().click(control);
    }
}

// What became of one guest's try to join.
enum class Admission { joined, turnedAway, stopListening };

// Holds one match and at most one admitted guest. The game, the record of its steps and the clock
// outlive any single connection; only the socket and link are replaced when the guest comes back.
class HostSide {
public:
    HostSide(const NetworkSideOptions& options, std::ostream& err)
        : m_options(options)
        , m_err(err)
    {
    }
    int run(std::ostream& out);

private:
    // Gives nothing once a guest is in, or the sentence to stop with.
    std::optional<std::string> admitAGuest(int waitMs);
    Admission admit(std::unique_ptr<QTcpSocket> socket);
    Admission wrongCode(MatchLink& link);
    Admission welcome(std::unique_ptr<QTcpSocket> socket, std::unique_ptr<MatchLink> link,
        const GuestJoin& join, const std::string& hostNonce);
    std::optional<std::string> startMatch(const std::string& guestName);
    // True when the match has ended, false when the connection was lost and the guest may return.
    bool playOn();
    bool takeGuestPresses(Millis reachedAt);
    // Ends a connection the guest has broken off, gone silent on, or sent the wrong thing on.
    void dropTheGuest(const MatchLink::Received& received);
    int fail(const std::string& sentence);

    const NetworkSideOptions& m_options;
    std::ostream& m_err;
    VirtualScheduler m_scheduler;
    SeededRandom m_random { std::random_device {}(), SeededRandom::Reseeding::Never };
    // The members here depend on their order: the game is built on the scheduler and the random
    // source, and the hosted match on the game.
    SideGame m_side { m_options, m_scheduler, m_random };
    HostedMatch m_hosted { m_side.game };
    QTcpServer m_server;
    // A socket from the server has the server as its Qt parent. Declared after it, the socket is
    // destroyed first; the other way round it would be deleted twice.
    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<MatchLink> m_link;
    ReplaySetup m_setup;
    bool m_started = false;
    // Counted over the whole run and never reset: three wrong codes before the match and two more
    // during a cut stop the listening.
    int m_wrongCodes = 0;
    std::string m_stopSentence;
};

int HostSide::run(std::ostream& out)
{
    if (const auto refusal = m_side.game.startUp())
        return fail(*refusal);
    if (const auto problem = admitAGuest(firstGuestWaitMs))
        return fail(*problem);
    // Each cut gets the full reconnect time anew, and playOn then picks up from where the clock
    // stands.
    while (!playOn()) {
        if (const auto problem = admitAGuest(m_options.reconnectSeconds * 1000))
            return fail(*problem);
    }
    m_link->close();
    out << scoreLine(m_side.game, m_setup.name1, m_setup.name2) << '\n';
    if (const auto& problem = m_side.game.saveProblem())
        return fail(*problem);
    return 0;
}

std::optional<std::string> HostSide::admitAGuest(int waitMs)
{
    // Without an address the host listens on all the machine's interfaces.
    const QHostAddress address = m_options.address.empty()
        ? QHostAddress(QHostAddress::Any)
        : QHostAddress(QString::fromStdString(m_options.address));
    if (!m_server.listen(address, m_options.port))
        return "This machine could not listen on port " + std::to_string(m_options.port) + ".";
    // One deadline covers all callers, so a guest turned away does not extend it. It is not
    // checked while a caller is being dealt with, so a silent one can carry the wait past it.
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        // The server may have taken more than one caller from the system at once.
        if (!m_server.hasPendingConnections()
            && !m_server.waitForNewConnection(static_cast<int>(deadline.remainingTime())))
            continue;
        // The unique_ptr takes the socket over, so a caller who is turned away is disconnected
        // when admit lets it go.
        const Admission admission
            = admit(std::unique_ptr<QTcpSocket>(m_server.nextPendingConnection()));
        if (admission == Admission::turnedAway)
            continue;
        // The host listens only while it waits for its one guest.
        m_server.close();
        if (admission == Admission::stopListening)
            return m_stopSentence;
        return std::nullopt;
    }
    // Closed on this way out as on the other, because listen fails on a server that is already
    // listening.
    m_server.close();
    if (!m_started)
        return std::string(
            "No guest joined within two minutes, so this machine stopped listening.");
    return "The connection to " + m_setup.name2 + " was lost for "
        + std::to_string(m_options.reconnectSeconds) + " seconds, so the match is abandoned.";
}

Admission HostSide::admit(std::unique_ptr<QTcpSocket> socket)
{
    auto link = std::make_unique<MatchLink>(*socket, MatchLink::Side::host);
    const std::string hostNonce = matchKeys::newNonce();
    if (!link->send(HostHello { networkVersion(), hostNonce }))
        return Admission::turnedAway;
    const auto answer = link->receive(answerWaitMs);
    const auto* join = answer.message ? std::get_if<GuestJoin>(&*answer.message) : nullptr;
    if (!join)
        return Admission::turnedAway;
    // The version comes ahead of the proof, so a guest with another version is told so and does
    // not count towards the wrong codes.
    if (join->version != networkVersion()) {
        link->send(Farewell { versionsDiffer(join->version) });
        link->close();
        return Admission::turnedAway;
    }
    if (!matchKeys::sameProof(
            join->proof, matchKeys::joinProof(m_options.code, hostNonce, join->guestNonce)))
        return wrongCode(*link);
    return welcome(std::move(socket), std::move(link), *join, hostNonce);
}

Admission HostSide::wrongCode(MatchLink& link)
{
    link.send(Farewell { "The join code is wrong." });
    link.close();
    // The count goes up before the comparison: the first four wrong codes turn the caller away,
    // and the fifth, as 5 is not below 5, stops the listening.
    if (++m_wrongCodes < wrongCodesAllowed)
        return Admission::turnedAway;
    m_stopSentence = "Five wrong join codes were tried, so this machine stopped listening.";
    return Admission::stopListening;
}

Admission HostSide::welcome(std::unique_ptr<QTcpSocket> socket, std::unique_ptr<MatchLink> link,
    const GuestJoin& join, const std::string& hostNonce)
{
    // Once the match has started, only a guest with the same name that says how far it has
    // followed is let in. A guest that missed its welcome says 0, which still counts as an answer.
    if (m_started && (join.name != m_setup.name2 || !join.followedTo)) {
        link->send(Farewell { "This match already has its guest." });
        link->close();
        return Admission::turnedAway;
    }
    if (!m_started) {
        // A match that cannot start here would fail for the next guest too, so the host tells this
        // one why and gives up listening.
        if (auto problem = startMatch(join.name)) {
            link->send(Farewell { *problem });
            link->close();
            m_stopSentence = std::move(*problem);
            return Admission::stopListening;
        }
    }
    const std::string& code = m_options.code;
    link->send(HostWelcome { matchKeys::welcomeProof(code, hostNonce, join.guestNonce), m_setup,
        m_options.reconnectSeconds });
    // The welcome has gone out before the session key applies, since the guest needs it to check
    // the host. The old link is replaced before the socket it was built on.
    m_link = std::move(link);
    m_link->authenticate(matchKeys::sessionKey(code, hostNonce, join.guestNonce));
    m_socket = std::move(socket);
    // A guest coming back is given what it missed; the match goes on from where the host stands.
    if (join.followedTo) {
        for (const MatchStep& step : m_hosted.stepsSince(*join.followedTo))
            m_link->send(step);
    }
    return Admission::joined;
}

std::optional<std::string> HostSide::startMatch(const std::string& guestName)
{
    const NewGameEntries entries { .players = 2,
        .name1 = m_options.name,
        .name2 = guestName,
        .minutes = m_options.minutes,
        .timerOn = m_options.timerOn };
    const FilledNewGame filled = fillNewGame(m_side.game, entries);
    const StartOutcome outcome = m_side.game.start(filled.choices, filled.secondsPerTurn);
    if (!outcome.started())
        return startProblems(outcome);
    // This is what the guest starts its own game from, so it includes the turn time worked out
    // here. Its name2 is also what a returning guest is checked against.
    m_setup = { .players = 2,
        .name1 = entries.name1,
        .name2 = entries.name2,
        .minutes = entries.minutes,
        .timerOn = entries.timerOn,
        .secondsPerTurn = filled.secondsPerTurn };
    m_started = true;
    return std::nullopt;
}

bool HostSide::playOn()
{
    Game& game = m_side.game;
    // Within a round the host's presses come before the clock moves and the guest's after it, so
    // those are in place before the next 100 ms are played.
    while (game.matchInPlay()) {
        press(game, m_side.view, m_side.presses(1, m_options.strength));
        m_scheduler.advance(stepLength);
        const MatchStep step = m_hosted.nextStep();
        if (!m_link->send(step))
            return false;
        // The guest leaves without answering the step that ends the match, so waiting then would
        // only run into the time limit.
        if (game.matchInPlay() && !takeGuestPresses(step.reachedAt))
            return false;
    }
    return true;
}

// Reads the guest's answer to the step that ended at reachedAt. Say the guest was lost at 200 ms
// with the host at 300: after its return it is sent the missed step and then the one to 400, and
// its answer for 300 is passed over until the one for 400 comes. The time limit applies to each
// message, not to the whole answer.
bool HostSide::takeGuestPresses(Millis reachedAt)
{
    for (;;) {
        const MatchLink::Received received = m_link->receive(answerWaitMs);
        const MatchMessage* message = received.message ? &*received.message : nullptr;
        if (const auto* pressed = message ? std::get_if<GuestPress>(message) : nullptr) {
            m_hosted.pressForGuest(pressed->control, m_side.clickTaken);
            continue;
        }
        const auto* followed = message ? std::get_if<GuestFollowed>(message) : nullptr;
        // A guest that came back answers the steps it missed too.
        if (followed && followed->reachedAt < reachedAt)
            continue;
        if (followed && followed->reachedAt == reachedAt)
            return true;
        // Reached with no message, one of another kind, or a followed time beyond the step just
        // sent.
        dropTheGuest(received);
        return false;
    }
}

void HostSide::dropTheGuest(const MatchLink::Received& received)
{
    m_err << whyTheConnectionEnded(received) << '\n';
    m_link->drop();
}

int HostSide::fail(const std::string& sentence)
{
    return failWith(m_err, sentence);
}
} // namespace

int hostNetworkMatch(const NetworkSideOptions& options, std::ostream& out, std::ostream& err)
{
    return HostSide(options, err).run(out);
}

} // namespace zorbel
