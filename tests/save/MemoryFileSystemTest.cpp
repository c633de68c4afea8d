// Guards the save folder held in memory: the game's files come out there exactly as they do on the
// disk, whole sets, replaced files, files set aside and the players' list alike, and nothing of
// them reaches the disk.

#include "save/MemoryFileSystem.h"
#include "FilesUnder.h"
#include "core/TemporaryFolder.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

// Every file under the folder with its bytes and every folder (as "name/"), by path relative to
// it, as the file system shows them.
std::map<std::string, std::string> treeOf(const FileSystem& files, const fs::path& folder)
{
    std::map<std::string, std::string> tree;
    for (const ListedEntry& entry :
        files.listEntries(folder).value_or(std::vector<ListedEntry> {})) {
        const fs::path path = folder / entry.name;
        if (entry.kind == Entry::folder) {
            tree[entry.name + "/"] = "";
            for (const auto& [name, bytes] : treeOf(files, path))
                tree[entry.name + "/" + name] = bytes;
        } else {
            tree[entry.name] = files.read(path, largestSaveFile).bytes;
        }
    }
    return tree;
}

// What the save folder's writers answer, in order, as the file system lets them go.
std::vector<bool> useTheSaveFolder(const SaveFolder& save)
{
    std::vector<bool> answers;
    save.makeFolders();
    const std::unique_ptr<HeldLock> lock = save.fileSystem().lock(save.lockFile()).lock;
    answers.push_back(lock != nullptr);
    save.prepare();
    // A set of two new files, then one that replaces one of them and adds a third.
    for (const std::vector<std::string>& players :
        { std::vector<std::string> { "Ann", "Bob" }, std::vector<std::string> { "Bob", "Cy" } }) {
        FileSet files = save.fileSet();
        for (const std::string& player : players)
            answers.push_back(files.prepare(*save.profileFile(player), player + "\r\n"));
        answers.push_back(files.putInPlace().inPlace());
    }
    answers.push_back(save.writeMouse(2));
    answers.push_back(save.writeMouse(3));
    const auto aside = save.placeAside(save.highFile());
    answers.push_back(aside && save.fileSystem().rename(save.highFile(), *aside));
    answers.push_back(save.writeSwitch(GameSwitch::sound, false));
    answers.push_back(save.fileSystem().makeFolder(save.playersFolder() / "Team"));
    answers.push_back(save.fileSystem().remove(*save.profileFile("Ann")));
    return answers;
}

TEST(MemoryFileSystem, TheSaveFolderComesOutAsOnTheDisk)
{
    const TemporaryFolder onDisk;
    const TemporaryFolder inMemoryFolder;
    MemoryFileSystem inMemory(inMemoryFolder.path());
    const SaveFolder diskSave(onDisk.path());
    const SaveFolder memorySave(inMemoryFolder.path(), inMemory);

    EXPECT_EQ(useTheSaveFolder(memorySave), useTheSaveFolder(diskSave));
    EXPECT_EQ(treeOf(inMemory, inMemoryFolder.path()), treeOf(realFileSystem(), onDisk.path()));
    EXPECT_EQ(memorySave.players(), diskSave.players());
    EXPECT_EQ(memorySave.players(), (std::vector<std::string> { "Bob", "Cy" }));
    EXPECT_TRUE(testing::filesUnder(inMemoryFolder.path()).empty());
}

TEST(MemoryFileSystem, AnswersAsTheDiskDoesWhereNothingStands)
{
    MemoryFileSystem files("/program");
    EXPECT_EQ(files.look("/program"), Entry::folder);
    EXPECT_EQ(files.look("/program/Save"), Entry::missing);
    EXPECT_EQ(files.read("/program/Save", largestSaveFile).result, FileRead::Result::missing);
    EXPECT_EQ(files.read("/program", largestSaveFile).result, FileRead::Result::unreadable);
    EXPECT_FALSE(files.list("/program/Save"));
    EXPECT_FALSE(files.makeFolder("/program/Save/Game"));
    EXPECT_FALSE(files.writeBeside("/program/Save/High", ".new", "0\r\n"));
    EXPECT_FALSE(files.rename("/program/a", "/program/b"));
    EXPECT_FALSE(files.remove("/program"));

    const auto written = files.writeBeside("/program/High", ".new", std::string(10, 'x'));
    ASSERT_TRUE(written);
    EXPECT_EQ(files.read(*written, 9).result, FileRead::Result::tooLarge);
    EXPECT_TRUE(files.link(*written, "/program/High"));
    EXPECT_FALSE(files.link(*written, "/program/High"));
    // Two names of one file: renaming one over the other leaves both.
    EXPECT_TRUE(files.rename(*written, "/program/High"));
    EXPECT_EQ(files.look(*written), Entry::file);
}

} // namespace
} // namespace zorbel
