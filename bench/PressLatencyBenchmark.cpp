// zorbel_press_latency_bench: how long a control the guest of a network match presses takes to
// reach the host's board over 127.0.0.1. The guest sends its press (framed and authenticated), the
// host reads and checks it and clicks it on its match, where it is the guest's to press; timed
// from the guest's send to the click done, over --presses N (default 10000). Prints p50 and p99.

#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "game/FilledNewGame.h"
#include "game/HostedMatch.h"
#include "headless/RecordingView.h"
#include "network/MatchKeys.h"
#include "network/MatchLink.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace zorbel;
using Clock = std::chrono::steady_clock;
constexpr int waitMs = 5'000;

// The host's match, two players, at the guest's turn with the dice rolled: Swap is the guest's to
// press, again and again.
struct HostAtTheGuestsTurn {
    HostAtTheGuestsTurn()
    {
        game.startUp();
        const FilledNewGame filled
            = fillNewGame(game, { .players = 2, .name1 = "Ann", .name2 = "Bob", .minutes = 4 });
        game.start(filled.choices, filled.secondsPerTurn);
        while (game.match().state().player != 2 || !view.takesClick(Control::roll)) {
            if (view.takesClick(Control::bounce))
                game.match().click(Control::bounce);
            else if (view.takesClick(Control::roll))
                game.match().click(Control::roll);
            else if (view.takesClick(Control::kick)) {
                game.match().click(Control::up1);
                game.match().click(Control::up2);
                game.match().click(Control::kick);
            }
            scheduler.advance(100);
        }
        game.match().click(Control::roll);
    }

    TemporaryFolder program { std::string("zorbel-latency") };
    VirtualScheduler scheduler;
    SeededRandom random { 1, SeededRandom::Reseeding::Never };
    RecordingView view;
    FixedDate date { "15/12/2026" };
    Game game { scheduler, random, view, program.path(), date };
    HostedMatch hosted { game };
    ClickTaken clickTaken = [this](Control control) { return view.takesClick(control); };
};

double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({ "presses", "How many presses to time.", "N", "10000" });
    parser.addHelpOption();
    parser.process(application);
    const int presses = std::max(1, parser.value("presses").toInt());

    QTcpServer server;
    QTcpSocket guestSocket;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    guestSocket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!guestSocket.waitForConnected(waitMs) || !server.waitForNewConnection(waitMs))
        return 1;
    std::unique_ptr<QTcpSocket> hostSocket(server.nextPendingConnection());
    const std::string key = matchKeys::sessionKey(matchKeys::newJoinCode(), "01", "02");
    MatchLink guest(guestSocket, MatchLink::Side::guest);
    MatchLink host(*hostSocket, MatchLink::Side::host);
    guest.authenticate(key);
    host.authenticate(key);
    HostAtTheGuestsTurn match;

    std::vector<double> micros;
    for (int i = 0; i < presses; ++i) {
        const auto sent = Clock::now();
        guest.send(GuestPress { Control::swap });
        const auto received = host.receive(waitMs);
        if (!received.message
            || !match.hosted.pressForGuest(
                std::get<GuestPress>(*received.message).control, match.clickTaken)) {
            std::fprintf(stderr, "the press did not reach the host's board\n");
            return 1;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
    }
    std::printf("a guest's press to the host's board over 127.0.0.1, %d presses: p50 %.0f us, p99 "
                "%.0f us\n",
        presses, percentile(micros, 0.5), percentile(micros, 0.99));
    return 0;
}
