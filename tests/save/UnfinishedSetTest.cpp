// Guards the start's settling of a set of files against records the game did not write: a record
// naming anything but the game's own files of its set, or reaching them through a link, acts on
// nothing and is set aside, while a record the game wrote is still finished.

#include "FilesUnder.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "save/SaveFolder.h"
#include "save/SetRecord.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <map>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

const std::string temporary = std::string(temporaryPrefix) + "abc123";
const std::string annsBytes = "120\r\n";

// Every file under the folder with its bytes, links and their targets left out.
std::map<std::string, std::string> bytesUnder(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.is_symlink())
            files[fs::relative(entry.path(), folder).string()]
                = readWholeFile(entry.path()).value_or("unreadable");
    }
    return files;
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// "new 5 abc...": a content mark as a record keeps it.
std::string mark(std::string_view key, std::string_view bytes)
{
    const ContentMark content = ContentMark::of(bytes);
    char digest[17] {};
    std::to_chars(digest, digest + 16, content.digest, 16);
    return std::string(key) + " " + std::to_string(content.size) + " " + digest + "\r\n";
}

// A save folder with three players and the two tables, and a folder outside it.
struct SaveWithPlayers {
    SaveWithPlayers()
    {
        save.makeFolders();
        fs::create_directories(outside.path() / "Players");
        for (const char* player : { "Ann", "Bob", "Zed" })
            writeFile(save.playersFolder() / player, annsBytes);
        writeFile(save.highFile(), "0\r\n");
        writeFile(save.recordsFile(), "0\r\n");
        writeFile(outside.path() / "Players" / "Ann", annsBytes);
    }

    void writeRecord(const std::string& changes)
    {
        writeFile(save.unfinishedSetRecord(), "Zorbel unfinished save 2\r\n" + changes);
    }

    TemporaryFolder program;
    TemporaryFolder outside;
    SaveFolder save { program.path() };
};

TEST(UnfinishedSet, ARecordNamingWhatTheGameNeverMakesActsOnNothing)
{
    // Each record would, were it acted on, remove, move or write over a file that is no part of a
    // set the game saved.
    struct Case {
        const char* name;
        std::function<std::string(SaveWithPlayers&)> record;
    };
    const std::string undoneAnn = "file Players/Ann\r\nprepared Players/" + temporary + "\r\n";
    const Case cases[] = {
        { "a kept copy that is another player holding the same bytes",
            [&](SaveWithPlayers&) {
                return undoneAnn + "kept Players/Zed\r\n" + mark("old", annsBytes)
                    + mark("new", "new Ann");
            } },
        { "a kept copy that would be renamed over a missing player",
            [&](SaveWithPlayers&) {
                return "file Players/Carl\r\nprepared Players/" + temporary
                    + "\r\nkept Players/Bob\r\n" + mark("old", annsBytes) + mark("new", "Carl");
            } },
        { "a file in the set-aside folder, written over by a new copy",
            [&](SaveWithPlayers& test) {
                fs::create_directories(test.save.root() / "Set aside" / "Game");
                writeFile(test.save.root() / "Set aside" / "Game" / temporary, "over");
                return "file Set aside/Game/High\r\nprepared Set aside/Game/" + temporary + "\r\n"
                    + mark("new", "over");
            } },
        { "an old copy kept aside for another file",
            [&](SaveWithPlayers&) {
                return "file Game/High\r\nprepared Game/" + temporary
                    + "\r\nkept Set aside/Game/Records\r\n" + mark("old", "0\r\n")
                    + mark("new", "new High");
            } },
        { "a new copy under a name that is not the game's temporary one",
            [&](SaveWithPlayers&) {
                return "file Players/Ann\r\nprepared Players/Bob\r\n" + mark("old", annsBytes)
                    + mark("new", annsBytes);
            } },
        { "a new copy beside another folder's file",
            [&](SaveWithPlayers& test) {
                writeFile(test.save.gameFolder() / temporary, "new Ann");
                return "file Players/Ann\r\nprepared Game/" + temporary + "\r\n"
                    + mark("old", annsBytes) + mark("new", "new Ann");
            } },
        { "one of the game's own hidden files",
            [&](SaveWithPlayers& test) {
                writeFile(test.save.gameFolder() / temporary, "held");
                return "file Game/.zorbel-running.lock\r\nprepared Game/" + temporary + "\r\n"
                    + mark("new", "held");
            } },
        { "a file named twice",
            [&](SaveWithPlayers&) {
                const std::string change = undoneAnn + "kept Players/" + temporary + "-old\r\n"
                    + mark("old", annsBytes) + mark("new", "new Ann");
                return change + change;
            } },
        { "an old copy reached through a link to a folder outside",
            [&](SaveWithPlayers& test) {
                fs::create_directories(test.save.root() / "Set aside");
                fs::create_directory_symlink(
                    test.outside.path() / "Players", test.save.root() / "Set aside" / "Players");
                return undoneAnn + "kept Set aside/Players/Ann\r\n" + mark("old", annsBytes)
                    + mark("new", "new Ann");
            } },
        { "a set's file reached through a link to another folder of the save",
            [&](SaveWithPlayers& test) {
                fs::create_directories(test.save.root() / "Set aside");
                fs::create_directory_symlink(
                    test.save.playersFolder(), test.save.root() / "Set aside" / "Players");
                return undoneAnn + "kept Set aside/Players/Ann\r\n" + mark("old", annsBytes)
                    + mark("new", "new Ann");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveWithPlayers test;
        const std::string record = c.record(test);
        test.writeRecord(record);
        auto before = bytesUnder(test.program.path());
        before.erase("Save/Game/.zorbel-unfinished-save");
        const auto outsideBefore = bytesUnder(test.outside.path());

        const SettledSet settled = test.save.prepare();

        EXPECT_EQ(settled.result, SettledSet::Result::garbled);
        EXPECT_FALSE(fs::exists(test.save.unfinishedSetRecord()));
        ASSERT_TRUE(settled.recordSetAsideIn.has_value());
        EXPECT_EQ(
            readWholeFile(*settled.recordSetAsideIn), "Zorbel unfinished save 2\r\n" + record);
        auto after = bytesUnder(test.program.path());
        after.erase(fs::relative(*settled.recordSetAsideIn, test.program.path()).string());
        EXPECT_EQ(after, before);
        EXPECT_EQ(bytesUnder(test.outside.path()), outsideBefore);
    }
}

TEST(UnfinishedSet, ARecordTheGameWroteIsFinished)
{
    SaveWithPlayers test;
    const SaveFolder& save = test.save;
    const std::string newAnn = "new Ann";
    writeFile(save.playersFolder() / temporary, newAnn);
    writeFile(save.playersFolder() / (temporary + "-old"), annsBytes);
    test.writeRecord("file Players/Ann\r\nprepared Players/" + temporary + "\r\nkept Players/"
        + temporary + "-old\r\n" + mark("old", annsBytes) + mark("new", newAnn));

    EXPECT_EQ(save.prepare().result, SettledSet::Result::settled);
    EXPECT_EQ(readWholeFile(save.playersFolder() / "Ann"), newAnn);
    EXPECT_EQ(testing::filesUnder(save.playersFolder()),
        (std::vector<std::string> { "Ann", "Bob", "Zed" }));
    EXPECT_FALSE(fs::exists(save.unfinishedSetRecord()));
}

} // namespace
} // namespace zorbel
