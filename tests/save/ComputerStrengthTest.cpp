// Guards the computer's strength kept under Save/Game: one line naming Easy, Classic or Strong,
// ended by CR LF; a missing, damaged or unreadable file read as Classic and left as it is; a
// written strength read back.

#include "FailingFileSystem.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel {
namespace {

using enum ComputerStrength;

// The fixture gives a test its own temporary program folder with the save folders made, and writes
// raw bytes straight to the strength file, past the code under test. The tests ask SaveFolder both
// for the strength and for the state of the file, then compare the bytes left on the disk. Two of
// them build a second SaveFolder over the same path with a FailingFileSystem, so that a refused
// read or write can be held against the file as it really stands. The last test needs no folder,
// for it checks names alone.
class ComputerStrengthTest : public ::testing::Test {
protected:
    ComputerStrengthTest() { saveFolder.makeFolders(); }

    // Binary mode keeps CR LF as given, and the temporary stream closes at the end of the
    // statement, so the bytes are there for the next read.
    void put(const std::string& bytes)
    {
        std::ofstream(saveFolder.computerStrengthFile(), std::ios::binary) << bytes;
    }

    // Members are made from top to bottom, so folder must stand above saveFolder, whose
    // initializer asks it for the path.
    TemporaryFolder folder;
    SaveFolder saveFolder { folder.path() };
};

TEST_F(ComputerStrengthTest, FileContentsReadAsAStrengthOrClassic)
{
    struct Case {
        const char* name;
        const char* bytes; // nullptr: no file
        ComputerStrength strength;
        FileState state;
    };
    const Case cases[] = {
        { "no file: Classic", nullptr, classic, FileState::missing },
        { "Strong CR LF", "Strong\r\n", strong, FileState::valid },
        { "Easy CR LF", "Easy\r\n", easy, FileState::valid },
        { "Classic as kept", "Classic\r\n", classic, FileState::valid },
        { "a line feed alone, as another editor leaves it", "Strong\n", strong, FileState::valid },
        { "no line end", "Easy", easy, FileState::valid },
        { "spaces a hand edit left", "  Strong \r\n", strong, FileState::valid },
        { "a byte-order mark",
            "\xEF\xBB\xBF"
            "Easy\r\n",
            easy, FileState::valid },
        { "empty", "", classic, FileState::garbled },
        { "spaces alone", "   \r\n", classic, FileState::garbled },
        { "another spelling", "strong\r\n", classic, FileState::garbled },
        { "a strength the game does not have", "Hard\r\n", classic, FileState::garbled },
        { "a number", "2\r\n", classic, FileState::garbled },
        { "two lines", "Easy\r\nEasy\r\n", classic, FileState::garbled },
        { "binary bytes", "\x01\xff\x00", classic, FileState::garbled },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the last case's file, without which the case with no file would read an older
        // one.
        std::filesystem::remove(saveFolder.computerStrengthFile());
        // Tests the pointer, not the text: "" still makes an empty file, which is garbled rather
        // than missing.
        if (c.bytes)
            put(c.bytes);
        EXPECT_EQ(saveFolder.readComputerStrength(), c.strength);
        EXPECT_EQ(saveFolder.loadComputerStrength().state, c.state);
        // Reading never touches the file.
        EXPECT_EQ(readWholeFile(saveFolder.computerStrengthFile()),
            c.bytes ? std::optional<std::string>(c.bytes) : std::nullopt);
    }
}

TEST_F(ComputerStrengthTest, AFileThatCannotBeReadIsClassicAndLeftAlone)
{
    put("Strong\r\n");
    testing::FailingFileSystem failing;
    failing.failOn(testing::FailingFileSystem::Failure::read, "Computer");
    // The file holds Strong, so Classic can come only from the failed read.
    const SaveFolder unreadable(folder.path(), failing);
    EXPECT_EQ(unreadable.readComputerStrength(), classic);
    EXPECT_EQ(unreadable.loadComputerStrength().state, FileState::unreadable);
    // Only reads were set to fail, yet the write is refused too: a file that cannot be read is not
    // replaced.
    EXPECT_FALSE(unreadable.writeComputerStrength(easy));
    EXPECT_EQ(readWholeFile(saveFolder.computerStrengthFile()), "Strong\r\n");
}

TEST_F(ComputerStrengthTest, AWrittenStrengthIsOneLineInItsOwnFile)
{
    for (const ComputerStrength strength : computerStrengths) {
        SCOPED_TRACE(strengthName(strength));
        ASSERT_TRUE(saveFolder.writeComputerStrength(strength));
        // The path is spelled out here, so a change of folder or file name fails the test.
        EXPECT_EQ(readWholeFile(folder.path() / "Save" / "Game" / "Computer"),
            std::string(strengthName(strength)) + "\r\n");
        EXPECT_EQ(saveFolder.readComputerStrength(), strength);
        EXPECT_EQ(saveFolder.loadComputerStrength().state, FileState::valid);
    }
}

TEST_F(ComputerStrengthTest, AStrengthThatCannotBeWrittenLeavesTheOldFile)
{
    put("Easy\r\n");
    testing::FailingFileSystem failing;
    failing.failOn(testing::FailingFileSystem::Failure::putInPlace, "Computer");
    const SaveFolder failingFolder(folder.path(), failing);
    EXPECT_FALSE(failingFolder.writeComputerStrength(strong));
    EXPECT_EQ(readWholeFile(saveFolder.computerStrengthFile()), "Easy\r\n");
}

TEST(ComputerStrengthNames, EveryStrengthIsFoundByItsNameAndNoOtherNameFindsOne)
{
    // This also keeps the names distinct, since two strengths under one name could not both be
    // found by it.
    for (const ComputerStrength strength : computerStrengths)
        EXPECT_EQ(strengthByName(strengthName(strength)), strength);
    // The match is exact: "Strong " finds nothing, though a file line with spaces around the word
    // reads as strong.
    for (const char* name : { "", "easy", "CLASSIC", "Strong ", "Medium" })
        EXPECT_EQ(strengthByName(name), std::nullopt) << name;
}

} // namespace
} // namespace zorbel
