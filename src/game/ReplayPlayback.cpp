#include "game/ReplayPlayback.h"

#include "computer/Computer.h"
#include "core/VirtualScheduler.h"
#include "game/EndOfGame.h"
#include "game/RecordedDraws.h"
#include "match/KeptBoard.h"
#include "match/NewMatchReset.h"

#include <algorithm>

namespace zorbel {

namespace {
// The game around a match played again: the names it was played by, and an end that only shows
// the winner, since a replay saves nothing.
class ReplayHost final : public MatchHost {
public:
    ReplayHost(const ReplaySetup& setup, MatchContext*& match)
        : m_setup(setup)
        , m_match(match)
    {
    }

    std::string playerName(int player) override
    {
        return player == 1 ? m_setup.name1 : m_setup.name2;
    }
    void endOfGame() override
    {
        showMatchEnd(
            *m_match, m_setup.name1, m_setup.name2, m_setup.timerOn ? "" : practiceMatchNote);
    }

private:
    const ReplaySetup& m_setup;
    MatchContext*& m_match;
};
} // namespace

// One playing of the replay from its start.
struct ReplayPlayback::Run {
    explicit Run(const Replay& replay)
        : draws(replay.draws)
        , host(replay.setup, context)
        , match(scheduler, draws, board, host, computer)
        , nextClickAt(replay.clicks.empty() ? 0 : replay.clicks.front().after)
    {
        context = &match.context();
        match.startUp();
        const ReplaySetup& setup = replay.setup;
        computer.playAs(setup.computer);
        resetForNewMatch(match.context(),
            { .players = setup.players,
                .name1 = setup.name1,
                .name2 = setup.name2,
                .minutes = setup.minutes,
                .timerOn = setup.timerOn,
                .secondsPerTurn = setup.secondsPerTurn });
    }

    VirtualScheduler scheduler;
    RecordedDraws draws;
    KeptBoard board;
    MatchContext* context = nullptr;
    ReplayHost host;
    Computer computer;
    Match match;
    std::size_t nextClick = 0;
    Millis nextClickAt;
    bool clicksTaken = true;
};

ReplayPlayback::ReplayPlayback(Replay replay)
    : m_replay(std::move(replay))
    , m_length(m_replay.length())
    , m_run(std::make_unique<Run>(m_replay))
{
}

ReplayPlayback::~ReplayPlayback() = default;

Millis ReplayPlayback::position() const
{
    return m_run->scheduler.now();
}

const Match& ReplayPlayback::match() const
{
    return m_run->match;
}

const Computer& ReplayPlayback::computer() const
{
    return m_run->computer;
}

bool ReplayPlayback::faithful() const
{
    return m_run->clicksTaken && m_run->draws.faithful();
}

void ReplayPlayback::showOn(MatchView* board)
{
    m_shownOn = board;
    m_run->board.showOn(board);
}

void ReplayPlayback::playTo(Millis time)
{
    Run& run = *m_run;
    time = std::min(time, m_length);
    while (run.nextClick < m_replay.clicks.size() && run.nextClickAt <= time) {
        run.scheduler.advance(run.nextClickAt - run.scheduler.now());
        // The click that reached the board put away the notices over it, as the main window
        // does when a click on the board makes it the active window.
        for (const Notice notice : allNotices) {
            if (run.board.isOpen(notice))
                run.board.closeNotice(notice);
        }
        const Control control = m_replay.clicks[run.nextClick].control;
        // As on the board, a click reaches only a control that takes it.
        if (run.board.takesClick(control))
            run.match.click(control);
        else
            run.clicksTaken = false;
        if (++run.nextClick < m_replay.clicks.size())
            run.nextClickAt += m_replay.clicks[run.nextClick].after;
    }
    run.scheduler.advance(std::max<Millis>(0, time - run.scheduler.now()));
}

void ReplayPlayback::playOn(Millis duration)
{
    playTo(position() + duration);
}

void ReplayPlayback::seek(Millis time)
{
    if (time < position())
        m_run = std::make_unique<Run>(m_replay);
    m_run->board.showOn(nullptr);
    playTo(time);
    m_run->board.showOn(m_shownOn);
}

void ReplayPlayback::stepToNextTurn()
{
    m_run->board.showOn(nullptr);
    const Timer& flight = m_run->match.timers().flightTimer;
    bool kicked = flight.running();
    while (const auto next = nextEvent()) {
        playTo(*next);
        if (kicked && !flight.running())
            break;
        kicked = kicked || flight.running();
    }
    m_run->board.showOn(m_shownOn);
}

std::optional<Millis> ReplayPlayback::nextEvent() const
{
    if (atEnd())
        return std::nullopt;
    Millis next = m_length;
    if (const auto due = m_run->scheduler.nextDue())
        next = std::min(next, *due);
    if (m_run->nextClick < m_replay.clicks.size())
        next = std::min(next, m_run->nextClickAt);
    return std::max(next, position());
}

std::optional<Millis> ReplayPlayback::nextTick() const
{
    return m_run->scheduler.nextDue();
}

bool ReplayPlayback::reachedItsEnd() const
{
    return atEnd() && faithful() && m_run->draws.allDrawn() && m_run->board.isOpen(Notice::FormEnd);
}

std::optional<std::string> replayMismatch(std::string_view shown, const Replay& replay)
{
    ReplayPlayback playback(replay);
    playback.seek(playback.length());
    bool reproduced = playback.reachedItsEnd();
    for (const auto& [label, value] : replay.finalCounters)
        reproduced
            = reproduced && playback.match().state().counters[static_cast<int>(label)] == value;
    if (reproduced)
        return std::nullopt;
    return "The replay " + std::string(shown) + " does not reproduce its match.";
}

} // namespace zorbel
