// zorbel-headless: plays a script against the match in virtual time, for tests and bug reports.

#include "core/TemporaryFolder.h"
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
      "       zorbel-headless [--save DIR] --replay FILE\n";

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

std::optional<std::uint64_t> parseSeed(std::string_view text)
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
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--save" && hasValue) {
            saveFolder = argv[++i];
        } else if (argument == "--seed" && hasValue) {
            const auto seed = parseSeed(argv[++i]);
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
    // A replay is checked on a folder of its own: the save folder named is left as it is.
    if (replayPath && !scriptPath)
        return checkReplay(*replayPath);
    if (!scriptPath || replayPath) {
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
