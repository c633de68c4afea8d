// zorbel-headless: plays a script against the match in virtual time, for tests and bug reports;
// or plays whole matches between two computers and says how the first fared.

#include "core/TemporaryFolder.h"
#include "headless/ComputerMatches.h"
#include "headless/ReplayCheck.h"
#include "headless/ScriptRunner.h"
#include "save/FileSystem.h"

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
      "       zorbel-headless --computers A B [--matches N] [--seed N]\n"
      "       (A and B each Easy, Classic or Strong; A plays as player 1)\n";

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

} // namespace

int main(int argc, char** argv)
{
    zorbel::ScriptRunner::Options options;
    std::optional<std::string> saveFolder;
    std::optional<std::string> scriptPath;
    std::optional<std::string> replayPath;
    std::optional<zorbel::ComputerMatches> computerMatches;
    std::optional<int> matchCount;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--computers" && i + 2 < argc) {
            const auto player1 = zorbel::strengthByName(argv[++i]);
            const auto player2 = zorbel::strengthByName(argv[++i]);
            if (!player1 || !player2) {
                std::cerr << "--computers takes two of Easy, Classic and Strong\n" << usage;
                return 1;
            }
            computerMatches.emplace();
            computerMatches->player1 = *player1;
            computerMatches->player2 = *player2;
        } else if (argument == "--matches" && hasValue) {
            const auto matches = parseWholeNumber(argv[++i]);
            if (!matches || *matches < 1 || *matches > 10'000'000) {
                std::cerr << "--matches takes a whole number from 1 to 10000000\n" << usage;
                return 1;
            }
            matchCount = static_cast<int>(*matches);
        } else if (argument == "--save" && hasValue) {
            saveFolder = argv[++i];
        } else if (argument == "--seed" && hasValue) {
            const auto seed = parseWholeNumber(argv[++i]);
            if (!seed) {
                std::cerr << "--seed takes a whole number\n" << usage;
                return 1;
            }
            options.seed = *seed;
        } else if (argument == "--replay" && hasValue) {
            replayPath = argv[++i];
        } else if (argument == "--today" && hasValue) {
            options.today = argv[++i];
        } else if (!scriptPath && (argument == "-" || !argument.starts_with("--"))) {
            scriptPath = argument;
        } else {
            std::cerr << usage;
            return 1;
        }
    }
    if (computerMatches && !scriptPath && !replayPath && !saveFolder && options.today.empty()) {
        computerMatches->seed = options.seed;
        computerMatches->matches = matchCount.value_or(computerMatches->matches);
        const auto tally = zorbel::playComputerMatches(*computerMatches);
        std::cout << zorbel::describeComputerMatches(*computerMatches, tally) << '\n';
        return 0;
    }
    // A replay is checked on a folder of its own: the save folder named is left as it is.
    if (replayPath && !scriptPath && !computerMatches && !matchCount)
        return checkReplay(*replayPath);
    if (!scriptPath || replayPath || computerMatches || matchCount) {
        std::cerr << usage;
        return 1;
    }

    std::optional<zorbel::TemporaryFolder> temporary;
    if (saveFolder) {
        options.programFolder = *saveFolder;
    } else {
        temporary.emplace(std::string("zorbel-headless"));
        if (temporary->path().empty()) {
            std::cerr << "cannot make a temporary folder\n";
            return 1;
        }
        options.programFolder = temporary->path();
    }

    zorbel::ScriptRunner runner(options, std::cout);
    if (*scriptPath == "-")
        return runner.run(std::cin, std::cerr);
    std::ifstream script(*scriptPath);
    if (!script) {
        std::cerr << "cannot read " << *scriptPath << '\n';
        return 1;
    }
    return runner.run(script, std::cerr);
}
