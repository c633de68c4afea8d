// Guards a player's history against a failing or stopping disk: with any one call of a save
// failing once, failing from then on, or the program stopping there, and then any one call of the
// next start failing or stopping too, every file is wholly old or wholly new as a set, every
// sentence says what is true, a save said to be done is never undone, and a later start leaves
// the set whole with nothing lost.

#include "LastSecond.h"
#include "SaveFiles.h"
#include "SimulatedFileSystem.h"
#include "core/DateSource.h"
#include "core/SeededRandom.h"
#include "core/VirtualScheduler.h"
#include "game/Game.h"
#include "game/SaveSentences.h"
#include "headless/RecordingView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace zorbel {
namespace {

using testing::SimulatedFileSystem;
using Fault = SimulatedFileSystem::Fault;
using Files = std::map<std::string, std::string>;

const std::filesystem::path programFolder = "/sim";
const std::filesystem::path saveRoot = programFolder / "Save";

// The files a player keeps: neither the game's own temporary files nor its hidden ones. The
// match's replay is a set of its own, kept after the match's files, so it is left out here.
Files keptFiles(const SimulatedFileSystem& files)
{
    Files kept;
    for (const auto& [path, bytes] : files.filesUnder(saveRoot)) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (!name.starts_with(".") && !path.starts_with("Replays/"))
            kept[path] = bytes;
    }
    return kept;
}

Files outsideSetAside(const Files& files)
{
    Files outside;
    for (const auto& [path, bytes] : files) {
        if (!path.starts_with("Set aside/"))
            outside[path] = bytes;
    }
    return outside;
}

// A game on the simulated disk, as one run of the program.
struct Program {
    explicit Program(SimulatedFileSystem& files)
        : game(scheduler, random, view, programFolder, today, files)
    {
    }

    VirtualScheduler scheduler;
    SeededRandom random { 3, SeededRandom::Reseeding::Never };
    RecordingView view;
    FixedDate today { "13/12/2026" };
    Game game;
};

// What a save did to a set, as the test sees it: the sentence, when there was one.
using Save = std::function<std::optional<std::string>(Program&)>;

struct Scenario {
    const char* name;
    std::function<void(Program&)> before; // the folder as the save finds it
    std::function<void(Program&)> ready; // each run of the program, up to the save
    Save save;
};

void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

SavedSetup match(const char* name2)
{
    return { false, true, "Ann", name2, "1 minute", true, false };
}

std::optional<std::string> endOfMatch(Program& program)
{
    MatchContext& m = program.game.match().context();
    m.setCounter(Control::t1, 30);
    m.setCounter(Control::t2, 12);
    EXPECT_TRUE(testing::playLastSecond(m, program.scheduler));
    return program.game.saveProblem();
}

void startAnnAgainstBob(Program& program)
{
    EXPECT_TRUE(program.game.start(match("Bob"), 8).started());
}

void startAnnAgainstCat(Program& program)
{
    EXPECT_TRUE(program.game.start(match("Cat"), 8).started());
}

std::optional<std::string> startAgainstCat(Program& program)
{
    const StartOutcome outcome = program.game.start(match("Cat"), 8);
    if (outcome.started())
        return std::nullopt;
    std::string sentence;
    for (const auto& problem : outcome.problems)
        sentence += problem;
    return sentence;
}

const Scenario scenarios[] = {
    { "the end of a match between two players with a history",
        [](Program& program) {
            writeProfile(program.game.saveFolder(), "Ann", PlayerProfile { 300, 420, { 100 } });
            writeProfile(program.game.saveFolder(), "Bob", PlayerProfile { 200, 310, { 90 } });
            startAnnAgainstBob(program);
        },
        startAnnAgainstBob, endOfMatch },
    { "the end of a new player's first match, with a garbled high-score table",
        [](Program& program) {
            writeProfile(program.game.saveFolder(), "Ann", PlayerProfile { 300, 420, { 100 } });
            writeSaveFile(program.game.saveFolder(), program.game.saveFolder().highFile(),
                "High scores, kept by hand\r\n");
            startAnnAgainstCat(program);
        },
        startAnnAgainstCat, endOfMatch },
    { "Start with a new player",
        [](Program& program) {
            writeProfile(program.game.saveFolder(), "Ann", PlayerProfile { 300, 420, { 100 } });
            startAnnAgainstBob(program);
        },
        [](Program&) {}, startAgainstCat },
};

std::vector<std::string> split(std::string_view text)
{
    std::vector<std::string> items;
    for (;;) {
        const auto comma = text.find(", ");
        const auto conjunction = text.find(" and ");
        const auto cut = std::min(comma, conjunction);
        items.emplace_back(text.substr(0, cut));
        if (cut == std::string_view::npos)
            return items;
        text.remove_prefix(cut + (cut == comma ? 2 : 5));
    }
}

// A file saved alone after the set, as the end of an untimed match saves the high scores.
const std::string laterHighScores = "High scores saved alone later\r\n";

// What the save under test told the player of the set; nothing is told when the program stops.
enum class Said { done, leftAsItWas, partlyOrNothing };

Said whatWasSaid(Fault fault, const std::optional<std::string>& sentence)
{
    if (fault == Fault::crash)
        return Said::partlyOrNothing;
    if (!sentence || sentence->find(" saved, but ") != std::string::npos)
        return Said::done;
    return sentence->find("not wholly") == std::string::npos ? Said::leftAsItWas
                                                             : Said::partlyOrNothing;
}

struct LaterSave {
    bool tried = false;
    bool saved = false;
};

class SaveFaultTest : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override
    {
        base.makeFolder(programFolder);
        Program program(base);
        program.game.startUp();
        GetParam().before(program);
        oldFiles = keptFiles(base);

        SimulatedFileSystem clean = base;
        Program reference(clean);
        reference.game.startUp();
        GetParam().ready(reference);
        clean.strike(0, Fault::failOnce);
        ASSERT_EQ(GetParam().save(reference), std::nullopt);
        callsOfASave = clean.calls();
        newFiles = keptFiles(clean);
        ASSERT_NE(newFiles, oldFiles);
        ASSERT_NE(oldFiles.at("Game/High"), laterHighScores);
        ASSERT_NE(newFiles.at("Game/High"), laterHighScores);
    }

    // The save under test, struck by the fault at the call; what it said, and the later save.
    std::optional<std::string> saveWithFault(
        SimulatedFileSystem& disk, Fault fault, int call, LaterSave& later)
    {
        Program program(disk);
        program.game.startUp();
        GetParam().ready(program);
        disk.strike(call, fault);
        const std::optional<std::string> sentence = GetParam().save(program);
        if (fault == Fault::crash) {
            disk.restart();
            return sentence;
        }
        disk.noFault();
        // A save is said to be done only once nothing can undo it.
        EXPECT_TRUE(
            sentence || !disk.filesUnder(saveRoot).contains("Game/.zorbel-unfinished-save"));
        sentenceIsTrue(sentence, disk, later);
        saveHighScoresAlone(program, disk, later);
        return sentence;
    }

    // A file saved alone goes in only when no set waits to be settled, and says so when it does
    // not.
    void saveHighScoresAlone(Program& program, SimulatedFileSystem& disk, LaterSave& later)
    {
        const SaveFolder& folder = program.game.saveFolder();
        const auto before = disk.filesUnder(saveRoot).at("Game/High");
        const bool recordStood = disk.filesUnder(saveRoot).contains("Game/.zorbel-unfinished-save");
        const bool saved = writeSaveFile(folder, folder.highFile(), laterHighScores);
        later = { true, later.saved || saved };
        EXPECT_EQ(saved, !recordStood);
        if (saved)
            return;
        EXPECT_EQ(disk.filesUnder(saveRoot).at("Game/High"), before);
        EXPECT_EQ(fileNotSaved(folder, folder.highFile()),
            "An earlier save is unfinished, so Save/Game/High was left as it was; the next start "
            "finishes it.");
    }

    // The next start, struck at every call by every second fault when the record stands, and a
    // clean start after each: the set ends whole, and a save said to be done stays done.
    void startsAfter(const SimulatedFileSystem& disk, Said said, const LaterSave& later)
    {
        if (!disk.filesUnder(saveRoot).contains("Game/.zorbel-unfinished-save")) {
            SimulatedFileSystem once = disk;
            cleanStartKeeps(once, said, later);
            return;
        }
        SimulatedFileSystem counting = disk;
        {
            Program program(counting);
            program.game.startUp();
        }
        const int callsOfAStart = counting.calls();
        for (const auto& [fault, what] : secondFaults) {
            for (int call = 1; call <= callsOfAStart; ++call) {
                SCOPED_TRACE(what + std::to_string(call) + " of the next start");
                SimulatedFileSystem twice = disk;
                LaterSave laterStill = later;
                startWithFault(twice, fault, call, laterStill);
                cleanStartKeeps(twice, said, laterStill);
            }
        }
    }

    void startWithFault(SimulatedFileSystem& disk, Fault fault, int call, LaterSave& later)
    {
        Program program(disk);
        disk.strike(call, fault);
        const auto refusal = program.game.startUp();
        if (fault == Fault::crash) {
            disk.restart();
            return;
        }
        disk.noFault();
        const auto files = disk.filesUnder(saveRoot);
        const bool recordStands = files.contains("Game/.zorbel-unfinished-save");
        // A start that could not hold the folder touched nothing; one that could not settle the
        // set says so, and the record stays for the next.
        EXPECT_EQ(recordStands, refusal || program.game.startUpProblem().has_value())
            << program.game.startUpProblem().value_or("no sentence");
        if (!refusal)
            saveHighScoresAlone(program, disk, later);
    }

    // A clean start: the set is settled, nothing of the game's own is left behind, the files are
    // wholly old or wholly new, and as the save said when it said it was done or left.
    void cleanStartKeeps(SimulatedFileSystem& files, Said said, const LaterSave& later)
    {
        files.noFault();
        Program program(files);
        EXPECT_EQ(program.game.startUp(), std::nullopt);
        EXPECT_EQ(program.game.startUpProblem(), std::nullopt);
        for (const auto& [path, bytes] : files.filesUnder(saveRoot)) {
            const std::string name = std::filesystem::path(path).filename().string();
            EXPECT_FALSE(isTemporaryFile(name)) << path;
            EXPECT_NE(name, ".zorbel-unfinished-save");
        }
        const auto settled = wholeSet(keptFiles(files), later);
        if (said == Said::done) {
            EXPECT_EQ(settled, std::optional(true)) << "a save said to be done was undone";
        }
        if (said == Said::leftAsItWas) {
            EXPECT_NE(settled, std::optional(true)) << "a save said to be left was done";
        }
    }

    // Whether the files are the old set or the new one (nothing when neither), with every byte of
    // the old files still somewhere. A later save of the high scores alone stands apart.
    std::optional<bool> wholeSet(Files files, const LaterSave& later)
    {
        if (later.saved) {
            EXPECT_EQ(files["Game/High"], laterHighScores);
            files.erase("Game/High");
        }
        const auto apartFromLater = [&](const Files& set) {
            Files outside = outsideSetAside(set);
            if (later.saved)
                outside.erase("Game/High");
            return outside;
        };
        const Files outside = outsideSetAside(files);
        const bool old = outside == apartFromLater(oldFiles);
        const bool isNew = outside == apartFromLater(newFiles);
        EXPECT_TRUE(old || isNew) << "a mixed set";
        for (const auto& [path, bytes] : files) {
            if (path.starts_with("Set aside/")) {
                const bool fromOldFile = std::any_of(oldFiles.begin(), oldFiles.end(),
                    [&](const auto& file) { return file.second == bytes; });
                EXPECT_TRUE(fromOldFile) << path;
            }
        }
        if (isNew) {
            // A garbled file's bytes are kept aside when a fresh one takes its place.
            for (const auto& [path, bytes] : newFiles) {
                if (path.starts_with("Set aside/")) {
                    EXPECT_TRUE(files.contains(path) && files.at(path) == bytes) << path;
                }
            }
        }
        if (old == isNew)
            return std::nullopt;
        return isNew;
    }

    // The sentence a failed save gave is true of the files it left.
    void sentenceIsTrue(const std::optional<std::string>& sentence, const SimulatedFileSystem& disk,
        const LaterSave& later)
    {
        const Files files = keptFiles(disk);
        if (!sentence || sentence->find(" saved, but ") != std::string::npos) {
            EXPECT_EQ(wholeSet(files, later), std::optional(true)) << sentence.value_or("saved");
            return;
        }
        const std::string partly = " not wholly saved: ";
        const auto at = sentence->find(partly);
        if (at == std::string::npos) {
            EXPECT_EQ(outsideSetAside(files), outsideSetAside(oldFiles)) << *sentence;
            return;
        }
        // "A and B are new, C is as it was and the old A is kept in X; the next start ..."
        const std::string said = sentence->substr(
            at + partly.size(), sentence->find("; the next start") - at - partly.size());
        std::set<std::string> saidNew;
        std::set<std::string> saidOld;
        std::set<std::string> group;
        for (const std::string& item : split(said)) {
            for (const auto& [ending, into] :
                { std::pair { " is new", &saidNew }, { " are new", &saidNew },
                    { " is as it was", &saidOld }, { " are as they were", &saidOld } }) {
                if (item.ends_with(ending)) {
                    group.insert(item.substr(0, item.size() - std::string(ending).size()));
                    into->insert(group.begin(), group.end());
                    group.clear();
                }
            }
            if (item.starts_with("the old ")) {
                const auto kept = item.find(" is kept in ");
                const std::string file = item.substr(8, kept - 8).substr(5); // after "Save/"
                const std::string keptIn = item.substr(kept + 12).substr(5);
                EXPECT_EQ(disk.filesUnder(saveRoot).at(keptIn), oldFiles.at(file)) << item;
            } else if (!item.ends_with(" new") && !item.ends_with(" was")
                && !item.ends_with(" were")) {
                group.insert(item);
            }
        }
        for (const auto& [path, bytes] : newFiles) {
            if (!oldFiles.contains(path) || oldFiles.at(path) != bytes) {
                const std::string shown = "Save/" + path;
                if (path.starts_with("Set aside/"))
                    continue;
                const bool isNew = files.contains(path) && files.at(path) == bytes;
                EXPECT_TRUE(isNew ? saidNew.contains(shown) : saidOld.contains(shown))
                    << shown << " in: " << *sentence;
            }
        }
    }

    static constexpr std::pair<Fault, const char*> secondFaults[] = {
        { Fault::failOnce, "failing once at call " },
        { Fault::failFromThenOn, "failing from call " },
        { Fault::crash, "stopped at call " },
    };

    SimulatedFileSystem base;
    Files oldFiles;
    Files newFiles;
    int callsOfASave = 0;
};

TEST_P(SaveFaultTest, AFaultInTheSaveAndAnotherInTheNextStartLoseNothing)
{
    const std::pair<Fault, const char*> faults[] = {
        { Fault::failOnce, "failing once at call " },
        { Fault::failFromThenOn, "failing from call " },
        { Fault::failRenamesFromThenOn, "failing, and every rename after it, at call " },
        { Fault::crash, "stopped at call " },
    };
    for (const auto& [fault, what] : faults) {
        for (int call = 1; call <= callsOfASave; ++call) {
            SCOPED_TRACE(what + std::to_string(call) + " of the save");
            SimulatedFileSystem disk = base;
            LaterSave later;
            const std::optional<std::string> sentence = saveWithFault(disk, fault, call, later);
            SCOPED_TRACE(sentence.value_or("saved"));
            startsAfter(disk, whatWasSaid(fault, sentence), later);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveFaultTest, ::testing::ValuesIn(scenarios),
    [](const ::testing::TestParamInfo<Scenario>& info) {
        std::string name;
        for (const char c : std::string_view(info.param.name)) {
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        }
        return name;
    });

} // namespace
} // namespace zorbel
