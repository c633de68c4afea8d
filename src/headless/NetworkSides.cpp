/*
 * Plays either end of a two-machine match without a window, each with a full game of its own that
 * the computer presses for. The host listens, checks the guest's version and its proof of the join
 * code, starts the match, then moves virtual time on step by step, sending each step and waiting
 * until the guest reports reaching the same time. The guest applies those steps to its own game
 * and sends its presses back rather than clicking its own board. When the connection is lost, both
 * keep their games and join again, and the guest says how far it had followed so that the host can
 * send the rest.
 */
#include "headless/NetworkSides.h"

#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "game/FilledNewGame.h"
#include "game/FollowedMatch.h"
#include "game/HostedMatch.h"
#include "headless/RecordingView.h"
#include "network/MatchKeys.h"
#include "network/MatchLink.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <ctime>
#include <memory>
#include <ostream>
#include <random>

namespace zorbel {

namespace {
using Outcome = MatchLink::Received::Outcome;

// A tenth of a second of the match a step: the guest's presses come back within one.
constexpr Millis stepLength = 100;
constexpr int firstGuestWaitMs = 120'000;
// Limits a single receive, on either side, not a whole exchange.
constexpr int answerWaitMs = 10'000;
// Serves twice on the guest: as the limit of one connection attempt and as the time allowed for
// the whole first join.
constexpr int connectWaitMs = 5'000;
constexpr int reconnectPauseMs = 250;
constexpr int wrongCodesAllowed = 5;
const std::string programVersion = ZORBEL_VERSION;

std::string scoreLine(const Game& game, const std::string& name1, const std::string& name2)
{
    const MatchState& s = game.match().state();
    return name1 + ' ' + std::to_string(s.finalPoints1) + ", " + name2 + ' '
        + std::to_string(s.finalPoints2);
}

// Each problem is a sentence of its own, so a space is enough to join them.
std::string startProblems(const StartOutcome& outcome)
{
    std::string sentence = "The match could not start on this machine.";
    for (const std::string& problem : outcome.problems)
        sentence += ' ' + problem;
    return sentence;
}

std::string versionsDiffer(const std::string& other)
{
    return "This machine plays Zorbel " + programVersion + " and the other Zorbel " + other
        + ": both need the same version.";
}

// Clicks each control where the board takes it, in order.
void press(Game& game, const RecordingView& view, const std::vector<Control>& controls)
{
    // The board is asked again before each click, since an earlier click in the list may have
    // changed what it takes.
    for (const Control control : controls) {
        if (view.takesClick(control))
            game.match().click(control);
    }
}

// What became of one guest's try to join.
enum class Admission { joined, turnedAway, stopListening };
} // namespace

namespace {
// Today's date as the game writes it, unless the command line fixes it.
FixedDate dateOf(const std::string& today)
{
    if (!today.empty())
        return FixedDate(today);
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // The longest date written is ten characters and the closing zero, as in 07/03/2025, so 16
    // leaves room.
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return FixedDate(text);
}

// One machine's game as a side of a network match sees it: its board without a window, and the
// computer that presses for it.
struct SideGame {
    SideGame(const NetworkSideOptions& options, Scheduler& scheduler, RandomSource& draws)
        : date(dateOf(options.today))
        , game(scheduler, draws, view, options.programFolder, date)
    {
    }
    std::vector<Control> presses(int player, ComputerStrength strength)
    {
        return sidePresses(game, player, strength, ownChance, clickTaken);
    }

    // Members are built in the order declared, and game is handed view and date, so both must stay
    // above it.
    RecordingView view;
    FixedDate date;
    Game game;
    // A fixed seed, apart from the draws given to the game: the computer's own choices do not use
    // up draws of the match.
    SeededRandom ownChance { 1, SeededRandom::Reseeding::Never };
    // Holds the address of this object, so a copied or moved SideGame would go on asking the old
    // one's view.
    ClickTaken clickTaken = [this](Control control) { return view.takesClick(control); };
};

// The host: its game decides the match; it takes one guest, and the same guest again after a cut.
class HostSide {
public:
    HostSide(const NetworkSideOptions& options, std::ostream& err)
        : m_options(options)
        , m_err(err)
    {
    }
    int run(std::ostream& out);

private:
    std::optional<std::string> admitAGuest(int waitMs);
    Admission admit(std::unique_ptr<QTcpSocket> socket);
    Admission wrongCode(MatchLink& link);
    Admission welcome(std::unique_ptr<QTcpSocket> socket, std::unique_ptr<MatchLink> link,
        const GuestJoin& join, const std::string& hostNonce);
    std::optional<std::string> startMatch(const std::string& guestName);
    bool playOn();
    bool takeGuestPresses(Millis reachedAt);
    int fail(const std::string& sentence);

    // Kept by reference, so the caller's options must outlive this side; m_side reads them while
    // it is being built, so they come first.
    const NetworkSideOptions& m_options;
    std::ostream& m_err;
    VirtualScheduler m_scheduler;
    // Seeded afresh in each run, so the host's matches differ although ownChance always starts
    // from 1.
    SeededRandom m_random { std::random_device {}(), SeededRandom::Reseeding::Never };
    SideGame m_side { m_options, m_scheduler, m_random };
    HostedMatch m_hosted { m_side.game };
    QTcpServer m_server;
    // Qt makes the server the parent of the sockets it hands out. Declared after the server, the
    // socket is deleted first and leaves its parent's list, so it is not deleted twice.
    std::unique_ptr<QTcpSocket> m_socket;
    // Built over *m_socket, so it is declared after it and destroyed before it.
    std::unique_ptr<MatchLink> m_link;
    ReplaySetup m_setup;
    // Set once the match has really started; from then on a caller can only be the same guest
    // coming back.
    bool m_started = false;
    int m_wrongCodes = 0;
    // Filled before stopListening is returned, for admitAGuest to hand on.
    std::string m_stopSentence;
};

int HostSide::run(std::ostream& out)
{
    if (const auto refusal = m_side.game.startUp())
        return fail(*refusal);
    if (const auto problem = admitAGuest(firstGuestWaitMs))
        return fail(*problem);
    // False from playOn means the connection ended, not the match. The game keeps its state, so
    // the next playOn goes on from there once a guest is admitted.
    while (!playOn()) {
        if (const auto problem = admitAGuest(m_options.reconnectSeconds * 1000))
            return fail(*problem);
    }
    m_link->close();
    // The score is printed before the save is looked at, so a match that could not be saved still
    // shows its result but returns 1.
    out << scoreLine(m_side.game, m_setup.name1, m_setup.name2) << '\n';
    if (const auto& problem = m_side.game.saveProblem())
        return fail(*problem);
    return 0;
}

// Returns nothing once a guest is in, or the sentence that ends the run. It listens anew at each
// call, because the server is closed after every wait.
std::optional<std::string> HostSide::admitAGuest(int waitMs)
{
    const QHostAddress address = m_options.address.empty()
        ? QHostAddress(QHostAddress::Any)
        : QHostAddress(QString::fromStdString(m_options.address));
    if (!m_server.listen(address, m_options.port))
        return "This machine could not listen on port " + std::to_string(m_options.port) + ".";
    // One deadline for all callers together: a caller that stays silent for 10 of the first 120
    // seconds leaves 110 for the others.
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        // The server may have taken more than one caller from the system at once.
        if (!m_server.hasPendingConnections()
            && !m_server.waitForNewConnection(static_cast<int>(deadline.remainingTime())))
            continue;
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
    m_server.close();
    // The guest's name is known only after a start, so the two sentences cannot share one wording.
    if (!m_started)
        return std::string("No guest joined in time.");
    return "The connection to " + m_setup.name2 + " was lost for "
        + std::to_string(m_options.reconnectSeconds) + " seconds, so the match is abandoned.";
}

// The host speaks first: hello with a nonce, then the guest's join, then a welcome or a farewell.
// A caller that sends nothing, or something other than a join, is dropped without a sentence.
Admission HostSide::admit(std::unique_ptr<QTcpSocket> socket)
{
    auto link = std::make_unique<MatchLink>(*socket, MatchLink::Side::host);
    // Made anew for each connection and used in the join proof, the welcome proof and the session
    // key, which ties all three to this connection.
    const std::string hostNonce = matchKeys::newNonce();
    if (!link->send(HostHello { programVersion, hostNonce }))
        return Admission::turnedAway;
    const auto answer = link->receive(answerWaitMs);
    const auto* join = answer.message ? std::get_if<GuestJoin>(&*answer.message) : nullptr;
    if (!join)
        return Admission::turnedAway;
    // Compared before the proof, so a guest with another version does not count as a wrong code.
    if (join->version != programVersion) {
        link->send(Farewell { versionsDiffer(join->version) });
        link->close();
        return Admission::turnedAway;
    }
    if (!matchKeys::sameProof(
            join->proof, matchKeys::joinProof(m_options.code, hostNonce, join->guestNonce)))
        return wrongCode(*link);
    // join points into answer, which lives until welcome has returned.
    return welcome(std::move(socket), std::move(link), *join, hostNonce);
}

Admission HostSide::wrongCode(MatchLink& link)
{
    link.send(Farewell { "The join code is wrong." });
    link.close();
    // The count is never set back, not even by a guest who joins. With 5 allowed, tries one to
    // four turn the caller away and the fifth, where 5 < 5 is false, stops the host.
    if (++m_wrongCodes < wrongCodesAllowed)
        return Admission::turnedAway;
    // The number is written out as a word, so it must change together with wrongCodesAllowed.
    m_stopSentence = "Five wrong join codes were tried, so this machine stopped listening.";
    return Admission::stopListening;
}

Admission HostSide::welcome(std::unique_ptr<QTcpSocket> socket, std::unique_ptr<MatchLink> link,
    const GuestJoin& join, const std::string& hostNonce)
{
    // Once started, the match takes only a caller with the guest's name that says how far it has
    // followed. A value of 0 is still a value: a guest whose first welcome was lost sends it and
    // is let in.
    if (m_started && (join.name != m_setup.name2 || !join.followedTo)) {
        link->send(Farewell { "This match already has its guest." });
        link->close();
        return Admission::turnedAway;
    }
    // The match starts before the welcome is sent, because the welcome carries the setup that
    // startMatch fills in.
    if (!m_started) {
        if (auto problem = startMatch(join.name)) {
            // Sent before the sentence is moved into m_stopSentence, which leaves problem without
            // its text.
            link->send(Farewell { *problem });
            link->close();
            m_stopSentence = std::move(*problem);
            return Admission::stopListening;
        }
    }
    const std::string& code = m_options.code;
    // Goes out before authenticate is called, and the guest likewise reads it before its own call,
    // so both sides change over at the same point of the exchange.
    link->send(HostWelcome { matchKeys::welcomeProof(code, hostNonce, join.guestNonce), m_setup,
        m_options.reconnectSeconds });
    // The link is replaced before the socket, so that after a cut the old link goes while the
    // socket under it still exists.
    m_link = std::move(link);
    m_link->authenticate(matchKeys::sessionKey(code, hostNonce, join.guestNonce));
    m_socket = std::move(socket);
    // A guest coming back is given what it missed; the match goes on from where the host stands.
    if (join.followedTo) {
        // Sent before playOn makes any new step, so the guest receives the steps in the order they
        // were played.
        for (const MatchStep& step : m_hosted.stepsSince(*join.followedTo))
            m_link->send(step);
    }
    return Admission::joined;
}

// The host is always player 1 and the guest player 2; both sides' presses rely on that order.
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
    // The seconds per turn are passed on as worked out here, so the guest starts from the host's
    // figure instead of finding its own.
    m_setup = { .players = 2,
        .name1 = entries.name1,
        .name2 = entries.name2,
        .minutes = entries.minutes,
        .timerOn = entries.timerOn,
        .secondsPerTurn = filled.secondsPerTurn };
    m_started = true;
    return std::nullopt;
}

// Returns true when the match is over and false when the guest must join again. If the cut came at
// the very last step, the loop is not entered again: the returning guest was given that step in
// welcome.
bool HostSide::playOn()
{
    Game& game = m_side.game;
    while (game.matchInPlay()) {
        // The host presses first, then time moves on, so a step carries both the host's clicks and
        // what the next 100 ms brought.
        press(game, m_side.view, m_side.presses(1, m_options.strength));
        m_scheduler.advance(stepLength);
        const MatchStep step = m_hosted.nextStep();
        if (!m_link->send(step))
            return false;
        // After the step that ends the match the guest leaves its loop without answering, so
        // waiting here would only run into the time limit.
        if (game.matchInPlay() && !takeGuestPresses(step.reachedAt))
            return false;
    }
    return true;
}

// Takes the guest's messages until it reports the time of the step just sent; the presses read
// before that report belong to it.
bool HostSide::takeGuestPresses(Millis reachedAt)
{
    for (;;) {
        const MatchLink::Received received = m_link->receive(answerWaitMs);
        if (received.outcome != Outcome::message) {
            m_err << (received.sentence.empty() ? std::string(connectionLost) : received.sentence)
                  << '\n';
            return false;
        }
        if (const auto* pressed = std::get_if<GuestPress>(&*received.message)) {
            // The press goes through the host's own check of its board, since the guest chose it
            // on a board of its own.
            m_hosted.pressForGuest(pressed->control, m_side.clickTaken);
        } else if (const auto* followed = std::get_if<GuestFollowed>(&*received.message)) {
            // A guest that came back answers the steps it missed too.
            if (followed->reachedAt == reachedAt)
                return true;
            // With the host at 500, reports of 300 and 400 are passed over, 500 ends the wait, and
            // 600 is further than the host has played, so the connection is given up.
            if (followed->reachedAt > reachedAt)
                return false;
        } else {
            // A farewell ends this connection only: the host prints it and then listens again for
            // the reconnect time.
            if (const auto* farewell = std::get_if<Farewell>(&*received.message))
                m_err << farewell->sentence << '\n';
            return false;
        }
    }
}

int HostSide::fail(const std::string& sentence)
{
    m_err << sentence << '\n';
    return 1;
}
} // namespace

namespace {
// The guest: a game of its own that follows the host's steps, and comes back after a cut.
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
        // Neither joined nor a refusal means the host was not reached or did not finish the
        // exchange, and joinWithin tries again. A refusal is final.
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
    // After lost the guest joins again; after abandoned the run ends with m_sentence, which must
    // be set first.
    enum class Followed { over, lost, abandoned };
    Followed followTheHost();
    bool sendPresses();
    int fail(const std::string& sentence);

    const NetworkSideOptions& m_options;
    std::ostream& m_err;
    // Declared above m_side, which is built on its scheduler and draws: time and chance in the
    // guest's game come from the followed match.
    FollowedMatch m_followed;
    SideGame m_side { m_options, m_followed.scheduler(), m_followed.draws() };
    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<MatchLink> m_link;
    // Empty until the match has started here, so it also tells a first join from a return.
    std::optional<ReplaySetup> m_setup;
    // Stands only until the welcome brings the host's figure.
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
    out << scoreLine(m_side.game, m_setup->name1, m_setup->name2) << '\n';
    if (const auto& problem = m_side.game.saveProblem())
        return fail(*problem);
    return 0;
}

// Makes one try on a new socket. An empty Joining leaves it to joinWithin whether to try again.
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
    // The guest compares versions before it sends any proof, and a refusal here stops further
    // tries, which could not end differently.
    if (hello.version != programVersion) {
        link->send(Farewell { versionsDiffer(hello.version) });
        return { false, versionsDiffer(hello.version) };
    }
    const std::string guestNonce = matchKeys::newNonce();
    const std::string& code = m_options.code;
    // How far this guest has followed the match: nothing of it yet on a first join, or after a
    // welcome that never came, where the host gives the whole match again.
    const Millis followedTo = m_setup ? m_followed.followedTo() : 0;
    link->send(GuestJoin { programVersion, guestNonce,
        matchKeys::joinProof(code, hello.hostNonce, guestNonce), m_options.name, followedTo });
    const auto answer = link->receive(answerWaitMs);
    // The host's farewell becomes a refusal, so a guest with a wrong code uses up one of the
    // host's tries and not several.
    if (const auto* farewell = answer.message ? std::get_if<Farewell>(&*answer.message) : nullptr)
        return { false, farewell->sentence };
    const auto* welcome = answer.message ? std::get_if<HostWelcome>(&*answer.message) : nullptr;
    if (!welcome)
        return {};
    // The proof works both ways: nothing of the welcome is used until the host has shown that it
    // knows the code too.
    if (!matchKeys::sameProof(
            welcome->proof, matchKeys::welcomeProof(code, hello.hostNonce, guestNonce)))
        return { false, "The host does not know the join code, so this machine left." };
    link->authenticate(matchKeys::sessionKey(code, hello.hostNonce, guestNonce));
    // Stored before takeWelcome, which may have to send a farewell over m_link.
    m_link = std::move(link);
    m_socket = std::move(socket);
    return takeWelcome(*welcome);
}

GuestSide::Joining GuestSide::takeWelcome(const HostWelcome& welcome)
{
    // On a return the running game is kept and the setup ignored; the missed steps follow as
    // ordinary steps.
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
    // Set only after a successful start, so a failed one never looks like a match to come back to.
    m_setup = welcome.setup;
    m_reconnectSeconds = welcome.reconnectSeconds;
    return { true, std::nullopt };
}

// The deadline is looked at after each try, so at least one is made, and a try begun in time is
// allowed to finish. A refusal ends the loop at once.
GuestSide::Joining GuestSide::joinWithin(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        Joining joining = join();
        if (joining.joined || joining.refusal || deadline.hasExpired())
            return joining;
        // Without a pause, a host that refuses connections at once would be called in a tight
        // loop.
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
        // A host silent for the whole reconnect time, 60,000 ms for 60 seconds, counts as lost.
        const MatchLink::Received received = m_link->receive(m_reconnectSeconds * 1000);
        if (received.outcome != Outcome::message) {
            m_err << (received.sentence.empty() ? std::string(connectionLost) : received.sentence)
                  << '\n';
            return Followed::lost;
        }
        if (const auto* farewell = std::get_if<Farewell>(&*received.message)) {
            m_sentence = farewell->sentence;
            return Followed::abandoned;
        }
        const auto* step = std::get_if<MatchStep>(&*received.message);
        if (!step)
            return Followed::lost;
        if (auto problem = m_followed.follow(m_side.game, *step, m_side.clickTaken)) {
            // The host gets the sentence before it is moved into m_sentence for this side's own
            // error output.
            m_link->send(Farewell { *problem });
            m_sentence = std::move(*problem);
            return Followed::abandoned;
        }
        // Looked at before answering, to match the host, which does not wait for an answer to the
        // last step.
        if (!m_side.game.matchInPlay())
            return Followed::over;
        if (!sendPresses())
            return Followed::lost;
    }
}

// The presses go first and the report last, because the host stops reading for this step at the
// report. A press sent after it would be read only with the next step.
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
    m_err << sentence << '\n';
    return 1;
}
} // namespace

// The side lives just for this statement, so its references to options and err stay valid.
int hostNetworkMatch(const NetworkSideOptions& options, std::ostream& out, std::ostream& err)
{
    return HostSide(options, err).run(out);
}

int joinNetworkMatch(const NetworkSideOptions& options, std::ostream& out, std::ostream& err)
{
    return GuestSide(options, err).run(out);
}

} // namespace zorbel
