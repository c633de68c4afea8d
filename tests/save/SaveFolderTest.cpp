// Guards the save folder: start-up makes only what is missing, the player list holds only files
// that can be players, files are replaced whole, and no name reaches outside the players folder.

#include "save/SaveFolder.h"
#include "FilesUnder.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "save/PlayerName.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

// The tests lay out files, links, pipes and folders in a temporary program folder, call
// SaveFolder, and then look at the disk by other means than the code under test. Here a missing
// file becomes the text "<missing>", so a comparison fails with something readable instead of an
// empty optional. Most tests start with prepare, which makes the folders and the two tables,
// because the fixture itself makes nothing. From there they cover the player list and its order,
// replacing files whole, names that try to climb out, and things that are not regular files.
std::string contentOf(const fs::path& path)
{
    return readWholeFile(path).value_or("<missing>");
}

// Makes the parent folders as well, so it works before prepare has run. A file already there is
// emptied first, and binary mode keeps CR LF as given.
void put(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

using testing::filesUnder;

// Nothing is made on construction, so that the first start-up can be tested from an empty folder;
// a test that needs the folders calls prepare or makeFolders itself.
class SaveFolderTest : public ::testing::Test {
protected:
    TemporaryFolder program;
    SaveFolder save { program.path() };
};

TEST_F(SaveFolderTest, FirstStartUpMakesTheFoldersAndEmptyTables)
{
    save.prepare();
    EXPECT_EQ(filesUnder(program.path()),
        (std::vector<std::string> {
            "Save", "Save/Game", "Save/Game/High", "Save/Game/Records", "Save/Players" }));
    EXPECT_EQ(contentOf(save.gameFolder() / "High"), "0\r\n");
    EXPECT_EQ(contentOf(save.gameFolder() / "Records"), "0\r\n");
}

TEST_F(SaveFolderTest, StartUpLeavesWhatExistsAlone)
{
    // Only High exists beforehand, so prepare has to fill in Records and the players folder around
    // it. Its contents are damaged on purpose: even a table that cannot be read is not replaced at
    // start-up.
    put(save.gameFolder() / "High", "garbled");
    fs::create_directories(save.root());
    save.prepare();
    EXPECT_EQ(contentOf(save.gameFolder() / "High"), "garbled");
    EXPECT_EQ(contentOf(save.gameFolder() / "Records"), "0\r\n");
    EXPECT_TRUE(fs::is_directory(save.playersFolder()));
}

TEST_F(SaveFolderTest, PlayersAreTheFilesThatCanBePlayers)
{
    save.prepare();
    // Of these five only two are listed. " padded" begins with a space, the long name has 65
    // characters where 64 are allowed, and Team is a folder.
    put(save.playersFolder() / "Ann", "0\r\n");
    put(save.playersFolder() / "Computer", "0\r\n");
    put(save.playersFolder() / " padded", "0\r\n");
    put(save.playersFolder() / std::string(65, 'x'), "0\r\n");
    fs::create_directories(save.playersFolder() / "Team");
    EXPECT_EQ(save.players(), (std::vector<std::string> { "Ann", "Computer" }));
}

TEST_F(SaveFolderTest, PlayersAreListedByNameWithoutRegardToCaseThenByExactName)
{
    save.prepare();
    for (const char* name : { "bob", "Zed", "ann", "Computer", "amy", "Ann", "carl" })
        put(save.playersFolder() / name, "0\r\n");
    // "Ann" and "ann" are equal once folded, so their exact bytes decide, and "A" (0x41) comes
    // before "a" (0x61).
    EXPECT_EQ(save.players(),
        (std::vector<std::string> { "amy", "Ann", "ann", "bob", "carl", "Computer", "Zed" }));
}

TEST_F(SaveFolderTest, LetterCaseIsFoldedByteByByteBeforeTheNamesCompare)
{
    // Folded, "[" and "_" come before every letter, and a byte past ASCII after them all; upper
    // case before lower breaks a tie.
    save.prepare();
    // Folding must go to lower case: "[" is 0x5B and "_" 0x5F, below "a" at 0x61 but above "Z" at
    // 0x5A, so folding upwards would put them after "ab". The bytes must also compare as unsigned,
    // or 0xC3 would be negative where char is signed and come first. "AZ" folds to "az" and so
    // follows both spellings of "ab".
    for (const char* name : { "z", "\xC3\xA9", "ab", "AZ", "a_b", "Ab", "a[" })
        put(save.playersFolder() / name, "0\r\n");
    EXPECT_EQ(save.players(),
        (std::vector<std::string> { "a[", "a_b", "Ab", "ab", "AZ", "z", "\xC3\xA9" }));
}

TEST_F(SaveFolderTest, ReplacingAFileLeavesNoTemporaryFileBehind)
{
    save.prepare();
    ASSERT_TRUE(writeProfile(save, "Ann", PlayerProfile { 100, 150 }));
    // The second write goes over an existing file, while the first one made it.
    ASSERT_TRUE(writeProfile(save, "Ann", PlayerProfile { 200, 260 }));
    EXPECT_EQ(save.readProfile("Ann")->rankLevel, 200);
    EXPECT_EQ(filesUnder(save.playersFolder()), (std::vector<std::string> { "Ann" }));
    EXPECT_EQ(save.players(), (std::vector<std::string> { "Ann" }));
}

TEST_F(SaveFolderTest, AFailedReplacementKeepsTheOldFileWhole)
{
    save.prepare();
    // A folder where the file should go cannot be replaced by a file.
    fs::create_directories(save.gameFolder() / "Setup" / "inside");
    // The refused write must leave neither a changed folder nor a half-done file: the listing
    // below would show a leftover beside Setup.
    EXPECT_FALSE(writeSetup(save, { true, false, "Ann", "Computer", "1 minute", true, false }));
    EXPECT_TRUE(fs::is_directory(save.gameFolder() / "Setup" / "inside"));
    EXPECT_EQ(filesUnder(save.gameFolder()),
        (std::vector<std::string> { "High", "Records", "Setup", "Setup/inside" }));
}

TEST_F(SaveFolderTest, ReadersSurviveMissingAndGarbledFiles)
{
    // prepare leaves High with only its starting "0", and Setup is never written; both still read
    // as no value, like the damaged files.
    save.prepare();
    put(save.playersFolder() / "Bob", "100\r\nnot a number\r\n");
    put(save.gameFolder() / "Records", "no date here\r\n");
    EXPECT_EQ(save.readProfile("Nobody"), std::nullopt);
    EXPECT_EQ(save.readProfile("Bob"), std::nullopt);
    EXPECT_EQ(save.readSetup(), std::nullopt);
    EXPECT_EQ(save.readHighScores(), std::nullopt);
    EXPECT_EQ(save.readRecords(), std::nullopt);
}

TEST_F(SaveFolderTest, TheAppearanceFilesAreWrittenWholeAndLoadedWithWhatTheyHeld)
{
    save.prepare();
    EXPECT_EQ(save.loadMouse().state, FileState::missing);
    EXPECT_EQ(save.loadSettings().state, FileState::missing);
    ASSERT_TRUE(save.writeMouse(4));
    ASSERT_TRUE(save.writeSettings({ 3, SceneForm::transparent }));
    EXPECT_EQ(contentOf(save.gameFolder() / "Mouse"), "4\r\n");
    EXPECT_EQ(contentOf(save.gameFolder() / "Settings"), "3\r\nSCENE3D\r\nSCENE3B\r\n");
    EXPECT_EQ(save.loadMouse().value, 4);
    EXPECT_EQ(save.loadSettings().value, (SavedBackground { 3, SceneForm::transparent }));

    // A plain number is not enough: 9 has the right form but is no value the mouse file may hold,
    // and the file stays where it is.
    put(save.gameFolder() / "Mouse", "9\r\n");
    EXPECT_EQ(save.loadMouse().state, FileState::garbled);
    EXPECT_EQ(filesUnder(save.gameFolder()),
        (std::vector<std::string> { "High", "Mouse", "Records", "Settings" }));
}

TEST_F(SaveFolderTest, UnsafeNamesNeverBecomePaths)
{
    save.prepare();
    // This file is what "../../secret" would reach from Save/Players, and "../Game/High" would
    // reach a table that prepare has made, so the climbing names have real targets.
    put(program.path() / "secret", "keep");
    // Taken after the secret is put there, so any file a name manages to create, inside Save or
    // beside it, shows as a difference.
    const auto before = filesUnder(program.path());
    for (const char* name :
        { "../../secret", "../Game/High", "/tmp/x", "..", ".", "", "a\\b", " Ann", "tab\tname" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(playerNameProblem(name));
        // An unsafe name is refused on writing, reads as no profile and looks missing, so callers
        // get a plain answer for it instead of a path.
        EXPECT_FALSE(writeProfile(save, name, PlayerProfile { 500 }));
        EXPECT_EQ(save.readProfile(name), std::nullopt);
        EXPECT_EQ(save.lookAtPlayer(name), Entry::missing);
    }
    EXPECT_EQ(filesUnder(program.path()), before);
    EXPECT_EQ(contentOf(program.path() / "secret"), "keep");
}

// A link, a pipe or a folder where a save file belongs: what a player or another program may
// leave there, which the game can neither read nor safely write over.
const struct {
    const char* what;
    // The link's target is resolved from the folder the link stands in. Both places used,
    // Save/Game and Save/Players, lie two levels down, so "../../elsewhere" is the file in the
    // program folder. A test that puts the link elsewhere needs another target.
    void (*make)(const fs::path&);
} notAFile[] = {
    { "a link", [](const fs::path& path) { fs::create_symlink("../../elsewhere", path); } },
    { "a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); } },
    { "a folder", [](const fs::path& path) { fs::create_directory(path); } },
};

TEST_F(SaveFolderTest, WhatIsNotAFileIsNeverMissingNorWrittenOver)
{
    save.makeFolders();
    put(program.path() / "elsewhere", "kept");
    // One file that prepare would make and one that only a switch write would, so both ways of
    // writing are tried.
    const fs::path files[] = { save.highFile(), save.switchFile(GameSwitch::sound) };
    for (const auto& kind : notAFile) {
        SCOPED_TRACE(kind.what);
        for (const fs::path& file : files)
            kind.make(file);
        // Taken before any write, to be compared afterwards: the same kind must still stand under
        // both names.
        const Entry entry = save.fileSystem().look(save.highFile());
        EXPECT_NE(entry, Entry::missing);
        save.prepare(); // the tables are made only where nothing stands
        EXPECT_FALSE(save.writeSwitch(GameSwitch::sound, false));
        EXPECT_FALSE(writeSaveFile(save, save.highFile(), "0\r\n"));
        for (const fs::path& file : files) {
            EXPECT_EQ(save.fileSystem().look(file), entry);
            // Removes the link itself and not its target, and frees the name for the next kind.
            fs::remove(file);
        }
    }
    // A write that followed the link would have changed these bytes.
    EXPECT_EQ(contentOf(program.path() / "elsewhere"), "kept");
}

TEST_F(SaveFolderTest, TheListingTellsWhatStandsUnderEachNameAsALookWould)
{
    save.prepare();
    put(save.playersFolder() / "Ann", "0\r\n");
    for (const auto& kind : notAFile)
        kind.make(save.playersFolder() / kind.what);
    const auto entries = save.fileSystem().listEntries(save.playersFolder());
    ASSERT_TRUE(entries);
    // The three kinds and Ann, four entries: the raw listing keeps the folder, which only players
    // leaves out.
    EXPECT_EQ(entries->size(), std::size(notAFile) + 1);
    for (const ListedEntry& entry : *entries) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.kind, save.fileSystem().look(save.playersFolder() / entry.name));
    }
    // A link or a pipe is a player whose profile cannot be read; a folder is none.
    EXPECT_EQ(save.players(), (std::vector<std::string> { "a link", "a pipe", "Ann" }));
    // Listing a file gives no value, which is not the same as an empty list.
    EXPECT_FALSE(save.fileSystem().listEntries(save.playersFolder() / "Ann"));
}

TEST_F(SaveFolderTest, AListedProfileLoadsAsOneLookedUpByName)
{
    save.prepare();
    ASSERT_TRUE(writeProfile(save, "Ann", PlayerProfile { 300, 351 }));
    put(save.playersFolder() / "Bob", "100\r\nnot a number\r\n");
    // One byte past the largest save file, so the size bound is met on both ways of loading.
    put(save.playersFolder() / "Cy", std::string(largestSaveFile + 1, '1'));
    for (const auto& kind : notAFile)
        kind.make(save.playersFolder() / kind.what);
    const auto listed = save.listPlayerEntries();
    ASSERT_TRUE(listed);
    // Ann, Bob, Cy, the link and the pipe; the folder is not listed as a player.
    EXPECT_EQ(listed->size(), 5u);
    for (const ListedEntry& player : *listed) {
        SCOPED_TRACE(player.name);
        // The two overloads start from different knowledge, a bare name and an entry whose kind is
        // already known, and must agree on both state and value.
        const Loaded<PlayerProfile> byName = save.loadProfile(player.name);
        const Loaded<PlayerProfile> asListed = save.loadProfile(player);
        EXPECT_EQ(asListed.state, byName.state);
        EXPECT_EQ(asListed.value, byName.value);
    }
}

TEST_F(SaveFolderTest, AProfileChangedSinceTheListingIsReadAsItNowStands)
{
    // A regular file when listed, then gone, or swapped for a link or a pipe, which is never
    // followed nor read.
    save.prepare();
    put(program.path() / "elsewhere", "kept");
    // Made by hand, so it claims a regular file although nothing stands under that name yet.
    const ListedEntry listed { "Ann", Entry::file };
    EXPECT_EQ(save.loadProfile(listed).state, FileState::missing);
    for (const auto& kind : notAFile) {
        SCOPED_TRACE(kind.what);
        kind.make(save.playersFolder() / "Ann");
        // The kind in the entry is out of date and must not be relied on. Opening a pipe for
        // reading would normally wait for a writer, so a plain open could hang here.
        EXPECT_EQ(save.loadProfile(listed).state, FileState::unreadable);
        fs::remove(save.playersFolder() / "Ann");
    }
    EXPECT_EQ(contentOf(program.path() / "elsewhere"), "kept");
}

TEST_F(SaveFolderTest, AGarbledFileIsSetAsideOnlyInPlainFolders)
{
    save.prepare();
    put(save.root() / "Set aside", "a file where the folder belongs");
    // No place is offered while a file has the folder's name.
    EXPECT_EQ(save.placeAside(save.highFile()), std::nullopt);
    fs::remove(save.root() / "Set aside");
    // The link gets a real folder to point at, so it is refused for being a link and not for
    // leading nowhere.
    fs::create_directories(program.path() / "elsewhere");
    fs::create_directory_symlink(program.path() / "elsewhere", save.root() / "Set aside");
    EXPECT_EQ(save.placeAside(save.highFile()), std::nullopt);
    EXPECT_TRUE(fs::is_empty(program.path() / "elsewhere"));
}

TEST(PlayerName, SaysWhatIsWrongWithAName)
{
    // playerNameProblem answers with something only when a name is wrong, so safe is compared with
    // its negation.
    struct Case {
        std::string name;
        bool safe;
    };
    // Length is counted in characters, not bytes, and a space is wrong only at either end. The
    // name with a zero byte needs its explicit length of 5, or it would end at "nul" and pass as a
    // good name.
    const Case cases[] = {
        { "Ann", true }, { "Computer", true }, { "Mary-Jane O'Neil", true }, { "Zoë", true },
        { std::string(64, 'z'), true },
        { std::string(32, 'z') + "é" + std::string(31, 'z'), true }, // 64 characters, 65 bytes
        { std::string(65, 'z'), false }, { "", false }, { ".", false }, { "..", false },
        { "a/b", false }, { "a\\b", false }, { "Ann ", false }, { " Ann", false },
        { "new\nline", false }, { std::string("nul\0l", 5), false }, { "Mary Ann", true },
        { "\xe5\xa4\xaa\xe9\x83\x8e", true }, // two Japanese characters
        { "\xf0\x9f\x8f\x89 fan", true }, // a football and a word
        // Names that show as "Ann" beside the real Ann, or are not text at all.
        { "Ann\u200b", false }, // zero-width space
        { "Ann\u00a0", false }, // no-break space
        { "A\u00a0nn", false }, { "\u202eAnn", false }, // right-to-left override
        { "Ann\u2028", false }, // line separator
        { "Ann\u2029", false }, // paragraph separator
        { "Ann\ufeff", false }, // byte-order mark
        { "An\u00adn", false }, // soft hyphen
        { "Ann\xc2\x85", false }, // next line, a control
        { "Ann\xff", false }, // not UTF-8
        { "Ann\xc3", false }, // cut short
        { "\xc1\x81nn", false }, // an overlong "A"
        { "Ann\xed\xa0\x80", false }, // a surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(!playerNameProblem(c.name), c.safe) << '"' << c.name << '"';
}

} // namespace
} // namespace zorbel
