// zorbel-headless: plays a script against the match in virtual time, for tests and bug reports;
// or plays whole matches between two computers and says how the first fared.

#include "core/TemporaryFolder.h"
#include "headless/ChanceCalibration.h"
#include "headless/ComputerMatches.h"
#include "headless/KickAnalysis.h"
#include "headless/NetworkSides.h"
#include "headless/ReplayCheck.h"
#include "headless/ScriptRunner.h"
#include "save/FileSystem.h"

#include <QCoreApplication>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view usage
    = "usage: zorbel-headless [--save DIR] [--seed N] [--today TEXT] SCRIPT\n"
      "       zorbel-headless [--save DIR] --replay FILE\n"
      "       zorbel-headless --analyse FILE\n"
      "       zorbel-headless --computers A B [--matches N] [--seed N] [--calibration]\n"
      "       zorbel-headless --save DIR --host [ADDRESS:]PORT --code CODE --name NAME\n"
      "           --computer STRENGTH [--quarter MINUTES] [--timer on|off] [--reconnect SECONDS]\n"
      "       zorbel-headless --save DIR --join ADDRESS:PORT --code CODE --name NAME\n"
      "           --computer STRENGTH\n"
      "       (A, B and STRENGTH each Easy, Classic or Strong; A plays as player 1)\n";

// Checks a replay: its final state printed, or the sentence that refuses it. Writes nothing.
int checkReplay(const std::string& file)
{
    const zorbel::ReplayCheck check = zorbel::checkReplay(file, zorbel::realFileSystem());
    if (check.refusal) {
        std::cerr << *check.refusal << '\n';
        return 1;
    }
    for (const auto& [name, value] : check.finalState)
        std::cout << name << '=' << value << '\n';
    return 0;
}

std::optional<std::uint64_t> parseWholeNumber(std::string_view text)
{
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

// What the command line asks for.
struct CommandLine {
    zorbel::ScriptRunner::Options options;
    std::optional<std::string> saveFolder;
    std::optional<std::string> scriptPath;
    std::optional<std::string> replayPath;
    std::optional<std::string> analysePath;
    std::optional<zorbel::ComputerMatches> computerMatches;
    std::optional<int> matchCount;
    bool calibration = false; // how well the chance to win foretold the computers' matches
    // A side of a network match: hosting or joining, and how.
    std::optional<bool> hosting;
    zorbel::NetworkSideOptions network;
    bool networkOptionGiven = false;
};

// Says why the command line cannot be read, then how it is written.
bool refuse(std::string_view why)
{
    std::cerr << why << usage;
    return false;
}

bool readComputers(CommandLine& line, std::string_view first, std::string_view second)
{
    const auto player1 = zorbel::strengthByName(first);
    const auto player2 = zorbel::strengthByName(second);
    if (!player1 || !player2)
        return refuse("--computers takes two of Easy, Classic and Strong\n");
    line.computerMatches.emplace();
    line.computerMatches->player1 = *player1;
    line.computerMatches->player2 = *player2;
    return true;
}

bool readMatchCount(CommandLine& line, std::string_view text)
{
    const auto matches = parseWholeNumber(text);
    if (!matches || *matches < 1 || *matches > 10'000'000)
        return refuse("--matches takes a whole number from 1 to 10000000\n");
    line.matchCount = static_cast<int>(*matches);
    return true;
}

bool readSeed(CommandLine& line, std::string_view text)
{
    const auto seed = parseWholeNumber(text);
    if (!seed)
        return refuse("--seed takes a whole number\n");
    line.options.seed = *seed;
    return true;
}

// "ADDRESS:PORT", "[::1]:PORT", or for the host "PORT" alone.
bool readAddress(CommandLine& line, std::string_view text, bool hosting)
{
    const auto colon = text.rfind(':');
    std::string_view address
        = colon == std::string_view::npos ? std::string_view() : text.substr(0, colon);
    const auto port
        = parseWholeNumber(colon == std::string_view::npos ? text : text.substr(colon + 1));
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
        address = address.substr(1, address.size() - 2);
    if (!port || *port < 1 || *port > 65535 || (!hosting && address.empty()))
        return refuse(hosting ? "--host takes [ADDRESS:]PORT\n" : "--join takes ADDRESS:PORT\n");
    line.hosting = hosting;
    line.network.address = address;
    line.network.port = static_cast<std::uint16_t>(*port);
    return true;
}

bool readNetworkValue(CommandLine& line, std::string_view argument, std::string_view value)
{
    zorbel::NetworkSideOptions& network = line.network;
    line.networkOptionGiven = true;
    const auto number = parseWholeNumber(value);
    if (argument == "--code")
        network.code = value;
    else if (argument == "--name")
        network.name = value;
    else if (argument == "--computer" && zorbel::strengthByName(value))
        network.strength = *zorbel::strengthByName(value);
    else if (argument == "--quarter" && number && *number >= 1 && *number <= 4)
        network.minutes = static_cast<int>(*number);
    else if (argument == "--timer" && (value == "on" || value == "off"))
        network.timerOn = value == "on";
    else if (argument == "--reconnect" && number && *number >= 1 && *number <= 3600)
        network.reconnectSeconds = static_cast<int>(*number);
    else
        return refuse(std::string(argument) + " cannot take " + std::string(value) + "\n");
    return true;
}

bool isNetworkOption(std::string_view argument)
{
    for (const std::string_view option :
        { "--code", "--name", "--computer", "--quarter", "--timer", "--reconnect" }) {
        if (argument == option)
            return true;
    }
    return false;
}

// Reads the argument at `i` and the values it takes, leaving `i` on the last of them; false once
// it has said why it cannot.
bool readArgument(CommandLine& line, int argc, char** argv, int& i)
{
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--computers" && i + 2 < argc) {
        i += 2;
        return readComputers(line, argv[i - 1], argv[i]);
    }
    if (argument == "--matches" && hasValue)
        return readMatchCount(line, argv[++i]);
    if (argument == "--seed" && hasValue)
        return readSeed(line, argv[++i]);
    if ((argument == "--host" || argument == "--join") && hasValue)
        return readAddress(line, argv[++i], argument == "--host");
    if (isNetworkOption(argument) && hasValue)
        return readNetworkValue(line, argument, argv[++i]);
    if (argument == "--save" && hasValue)
        line.saveFolder = argv[++i];
    else if (argument == "--replay" && hasValue)
        line.replayPath = argv[++i];
    else if (argument == "--analyse" && hasValue)
        line.analysePath = argv[++i];
    else if (argument == "--calibration")
        line.calibration = true;
    else if (argument == "--today" && hasValue)
        line.options.today = argv[++i];
    else if (!line.scriptPath && (argument == "-" || !argument.starts_with("--")))
        line.scriptPath = argument;
    else
        return refuse("");
    return true;
}

// The command line read, or nothing once it has said why it cannot be.
std::optional<CommandLine> readCommandLine(int argc, char** argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        if (!readArgument(line, argc, argv, i))
            return std::nullopt;
    }
    return line;
}

int playComputerMatches(zorbel::ComputerMatches matches, const CommandLine& line)
{
    matches.seed = line.options.seed;
    matches.matches = line.matchCount.value_or(matches.matches);
    zorbel::ChanceCalibration calibration(matches);
    const auto tally
        = zorbel::playComputerMatches(matches, line.calibration ? &calibration : nullptr);
    std::cout << zorbel::describeComputerMatches(matches, tally) << '\n';
    if (line.calibration)
        std::cout << zorbel::describeCalibration(calibration);
    return 0;
}

// Plays the script on the save folder named, or on a fresh temporary one.
int runScript(const std::string& scriptPath, CommandLine& line)
{
    std::optional<zorbel::TemporaryFolder> temporary;
    if (line.saveFolder) {
        line.options.programFolder = *line.saveFolder;
    } else {
        temporary.emplace(std::string("zorbel-headless"));
        if (temporary->path().empty()) {
            std::cerr << "cannot make a temporary folder\n";
            return 1;
        }
        line.options.programFolder = temporary->path();
    }

    zorbel::ScriptRunner runner(line.options, std::cout);
    if (scriptPath == "-")
        return runner.run(std::cin, std::cerr);
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "cannot read " << scriptPath << '\n';
        return 1;
    }
    return runner.run(script, std::cerr);
}

// Plays one side of a network match in the save folder named.
int playNetworkSide(CommandLine& line, int argc, char** argv)
{
    zorbel::NetworkSideOptions& network = line.network;
    if (!line.saveFolder || network.code.empty() || network.name.empty() || line.scriptPath
        || line.replayPath || line.analysePath || line.computerMatches || line.matchCount
        || line.calibration) {
        std::cerr << usage;
        return 1;
    }
    network.programFolder = *line.saveFolder;
    network.today = line.options.today;
    // The sockets want an application, though the sides wait on them without its loop.
    QCoreApplication application(argc, argv);
    return *line.hosting ? zorbel::hostNetworkMatch(network, std::cout, std::cerr)
                         : zorbel::joinNetworkMatch(network, std::cout, std::cerr);
}

// Does the one thing the command line asks for: computer matches, a replay's check or analysis,
// or a script.
int run(CommandLine& line)
{
    if ((line.networkOptionGiven && !line.hosting) || (line.calibration && !line.computerMatches)) {
        std::cerr << usage;
        return 1;
    }
    if (line.analysePath) {
        if (line.scriptPath || line.replayPath || line.computerMatches || line.matchCount
            || line.saveFolder || !line.options.today.empty()) {
            std::cerr << usage;
            return 1;
        }
        return zorbel::analyseReplay(
            *line.analysePath, zorbel::realFileSystem(), std::cout, std::cerr);
    }
    if (line.computerMatches && !line.scriptPath && !line.replayPath && !line.saveFolder
        && line.options.today.empty())
        return playComputerMatches(*line.computerMatches, line);
    // A replay is checked on a folder of its own: the save folder named is left as it is.
    if (line.replayPath && !line.scriptPath && !line.computerMatches && !line.matchCount)
        return checkReplay(*line.replayPath);
    if (!line.scriptPath || line.replayPath || line.computerMatches || line.matchCount) {
        std::cerr << usage;
        return 1;
    }
    return runScript(*line.scriptPath, line);
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<CommandLine> line = readCommandLine(argc, argv);
    if (line && line->hosting)
        return playNetworkSide(*line, argc, argv);
    return line ? run(*line) : 1;
}
