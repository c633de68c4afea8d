/*
 * Carries out a script on a game in virtual time, with a recorded board in place of a window. The
 * run method splits each line and passes its words to execute, which picks the command. The
 * commands report a bad argument or a failed expectation by throwing, and run turns that into a
 * message with the line's number and stops. Lines already carried out keep their effect, since
 * nothing is undone.
 */
#include "headless/ScriptRunner.h"

#include "game/FilledNewGame.h"
#include "game/ReplayText.h"
#include "game/ScriptLine.h"
#include "headless/MatchFields.h"
#include "headless/StateLines.h"
#include "save/FileSystem.h"
#include "save/TextLines.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace zorbel {

namespace {
// A line the runner cannot carry out: a bad command, a bad argument or a failed expectation.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole text must be one whole number that fits an int: 12x, +5 and an empty word are all
// refused, while -3 is taken.
int parseNumber(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw ScriptError("'" + text + "' is not a number");
    return value;
}

// The count leaves out the command itself, so "click roll" has two words and a count of 1.
void requireArguments(const std::vector<std::string>& words, std::size_t count, const char* usage)
{
    if (words.size() != count + 1)
        throw ScriptError(std::string("usage: ") + usage);
}

} // namespace

// The game starts up here, but a constructor has no exit code to give, so a refusal is kept for
// run. In the class, m_refusal must be declared after m_game, because members are built in that
// order.
ScriptRunner::ScriptRunner(const Options& options, std::ostream& out, FileSystem& fileSystem)
    : m_out(out)
    , m_fallbackRandom(options.seed, SeededRandom::Reseeding::Never)
    , m_random(m_fallbackRandom)
    , m_today(options.today)
    , m_game(m_scheduler, m_random, m_view, options.programFolder, m_today, fileSystem)
    , m_refusal(m_game.startUp())
{
}

int ScriptRunner::run(std::istream& script, std::ostream& err)
{
    if (m_refusal) {
        err << *m_refusal << '\n';
        return 1;
    }
    // The player would read it at start-up; the script goes on, as the game does.
    if (const auto& unsettled = m_game.startUpProblem())
        err << *unsettled << '\n';
    std::string line;
    // Blank lines and comments are counted too, so the number matches what an editor shows.
    int number = 1;
    for (; std::getline(script, line); ++number) {
        try {
            const auto words = splitScriptLine(line);
            if (!words)
                throw ScriptError("a double quote is not closed");
            if (!words->empty())
                execute(*words);
        } catch (
            const std::runtime_error& error) { // a script's fault, or a scripted draw out of range
            err << "line " << number << ": " << error.what() << '\n';
            return 1;
        }
    }
    // A script that stops because it cannot be read has not run to its end.
    if (script.bad()) {
        err << "line " << number << ": the script cannot be read\n";
        return 1;
    }
    return 0;
}

void ScriptRunner::execute(const std::vector<std::string>& words)
{
    const std::string& command = words.front();
    if (command == "new") {
        newMatch(words);
    } else if (command == "rng") {
        if (words.size() < 2)
            throw ScriptError("usage: rng V1 V2 ...");
        for (std::size_t i = 1; i < words.size(); ++i)
            m_random.queue(parseNumber(words[i]));
    } else if (command == "click") {
        requireArguments(words, 1, "click CONTROL");
        click(words[1]);
    } else if (command == "wait") {
        requireArguments(words, 1, "wait MS");
        wait(words[1]);
    } else if (command == "clicks") {
        // Takes a varying number of words, so it checks its own usage.
        clicks(words);
    } else if (command == "set") {
        requireArguments(words, 2, "set NAME VALUE");
        set(words[1], parseNumber(words[2]));
    } else if (command == "expect") {
        requireArguments(words, 2, "expect NAME VALUE");
        expect(words[1], words[2]);
    } else if (command == "state") {
        requireArguments(words, 0, "state");
        for (const auto& [name, value] : stateLines())
            m_out << name << '=' << value << '\n';
    } else if (command == "file") {
        requireArguments(words, 1, "file PATH");
        printFile(words[1]);
    } else {
        throw ScriptError("unknown command '" + command + "'");
    }
}

void ScriptRunner::newMatch(const std::vector<std::string>& words)
{
    // Everything is checked before the game is touched, so a faulty line changes nothing.
    requireArguments(words, 5, "new P NAME1 NAME2 MINUTES TIMER");
    const int players = parseNumber(words[1]);
    if (players != 1 && players != 2)
        throw ScriptError("players must be 1 or 2");
    const int minutes = parseNumber(words[4]);
    if (minutes < 1 || minutes > 4)
        throw ScriptError("minutes must be 1 to 4");
    if (words[5] != "on" && words[5] != "off")
        throw ScriptError("the timer must be on or off");

    const FilledNewGame filled = fillNewGame(m_game,
        { .players = players,
            .name1 = words[2],
            .name2 = words[3],
            .minutes = minutes,
            .timerOn = words[5] == "on" });
    const StartOutcome outcome = m_game.start(filled.choices, filled.secondsPerTurn);
    if (outcome.started())
        return;
    std::vector<std::string> parts;
    for (SetupCheck check : outcome.failedChecks)
        parts.push_back("the " + std::string(setupCheckName(check)) + " check failed");
    // The problems are sentences of their own.
    std::string message;
    // Failed checks are joined by "; " and the problems follow after a space: two checks and one
    // problem read "the A check failed; the B check failed Problem."
    for (const std::string& part : parts) {
        message += message.empty() ? "" : "; ";
        message += part;
    }
    for (const std::string& problem : outcome.problems) {
        message += message.empty() ? "" : " ";
        message += problem;
    }
    throw ScriptError(message);
}

void ScriptRunner::click(const std::string& name)
{
    const auto control = controlByName(name);
    // An unknown name or a control that never takes clicks is a fault of the script and stops it;
    // a click on a disabled or hidden control is passed over silently.
    if (!control || !takesClicks(*control))
        throw ScriptError("cannot click '" + name + "'");
    // As on the board, a disabled or hidden control takes no click.
    const RecordingView::ControlState& shown = m_view.control(*control);
    if (shown.enabled && shown.visible)
        m_game.match().click(*control);
}

void ScriptRunner::clicks(const std::vector<std::string>& words)
{
    // Each click after its wait, written out ("523 roll") or short, as replays keep them ("523r").
    const bool writtenOut
        = words.size() > 1 && words[1].find_first_not_of("0123456789") == std::string::npos;
    // The first argument decides for the whole line: only digits means the written-out form, so
    // the two forms cannot be mixed.
    if (writtenOut) {
        // The command and whole pairs make an odd number of words: "clicks 523 roll 40 roll" has
        // five. An even number means a control is missing.
        if (words.size() < 3 || words.size() % 2 == 0)
            throw ScriptError("usage: clicks MS CONTROL [MS CONTROL ...]");
        for (std::size_t i = 1; i < words.size(); i += 2) {
            wait(words[i]);
            click(words[i + 1]);
        }
        return;
    }
    if (words.size() < 2)
        throw ScriptError("usage: clicks MS CONTROL [MS CONTROL ...]");
    // Each word is read, waited for and clicked before the next is looked at, so a bad word stops
    // the line after the earlier clicks have been played.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto shortClick = readShortClick(words[i]);
        if (!shortClick)
            throw ScriptError("'" + words[i] + "' is not a click");
        // Goes back through wait and click, so the short form meets the same checks: 523r waits
        // 523 ms and then clicks as "click" would.
        wait(std::to_string(shortClick->after));
        click(std::string(controlName(shortClick->control)));
    }
}

void ScriptRunner::wait(const std::string& milliseconds)
{
    const int duration = parseNumber(milliseconds);
    if (duration < 0)
        throw ScriptError("cannot wait a negative time");
    // Whatever falls due within the time happens during this call; a wait of 0 is allowed.
    m_scheduler.advance(duration);
    // A match whose end could not be saved stops the script, as the player is told.
    if (const auto& problem = m_game.saveProblem())
        throw ScriptError(*problem);
}

// The name is looked up as a match field, then as a counter, then as a ball coordinate, and the
// first that fits is used.
void ScriptRunner::set(const std::string& name, int value)
{
    MatchContext& match = m_game.match().context();
    if (const MatchField* field = matchFieldByName(name)) {
        // A field may refuse a value; the message then lists the codes it takes.
        if (!field->set(match.state, m_game.computer(), value))
            throw ScriptError(name + " takes " + std::string(field->codes));
    } else if (const auto label = controlByName(name); label && isCounter(*label)) {
        match.setCounter(*label, value);
    } else if (name == "ball.x") {
        // The ball is placed with both coordinates, so the other one is read back: from 3, 7,
        // setting ball.x to 5 gives 5, 7.
        match.placeBall({ value, match.state.ball.y });
    } else if (name == "ball.y") {
        match.placeBall({ match.state.ball.x, value });
    } else {
        throw ScriptError("cannot set '" + name + "'");
    }
}

// Works on the same lines that the state command prints, and compares them as text, so 07 does not
// match 7.
void ScriptRunner::expect(const std::string& name, const std::string& value) const
{
    const auto lines = stateLines();
    const auto found = std::ranges::find(lines, name, &std::pair<std::string, std::string>::first);
    if (found == lines.end())
        throw ScriptError("unknown name '" + name + "'");
    if (found->second != value)
        throw ScriptError("expected " + name + "=" + value + ", found " + found->second);
}

void ScriptRunner::printFile(const std::string& relative) const
{
    // The save folder works out the path and gives none for one that leads outside it, so only
    // files under it are printed.
    const auto path = m_game.saveFolder().file(relative);
    if (!path)
        throw ScriptError("'" + relative + "' is outside the save folder");
    // Read as the game reads its files: never a pipe or a device, never more than a save file.
    const FileRead file = m_game.saveFolder().fileSystem().read(*path, largestSaveFile);
    switch (file.result) {
    case FileRead::Result::missing:
        throw ScriptError("no file Save/" + relative);
    case FileRead::Result::unreadable:
        throw ScriptError("Save/" + relative + " cannot be read");
    case FileRead::Result::tooLarge:
        throw ScriptError("Save/" + relative + " is larger than any save file");
    case FileRead::Result::read:
        break;
    }
    // Reached only after a complete read, so a failure prints no part of the file.
    for (const std::string& line : splitLines(file.bytes))
        m_out << line << '\n';
}

// The one source for state, expect and the replay check, so all three see the same names and
// values.
std::vector<std::pair<std::string, std::string>> ScriptRunner::stateLines() const
{
    return boardStateLines(m_game.match(), m_game.computer(), m_view, m_scheduler.now());
}

} // namespace zorbel
