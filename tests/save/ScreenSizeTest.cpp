// Guards the screen size kept under Save/Game: one line holding one of Options > Screen's sizes
// in percent, ended by CR LF; a missing, damaged or unreadable file read as Normal and left as it
// is; a written size read back.

#include "FailingFileSystem.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel {
namespace {

class ScreenSizeTest : public ::testing::Test {
protected:
    ScreenSizeTest() { saveFolder.makeFolders(); }

    void put(const std::string& bytes)
    {
        std::ofstream(saveFolder.screenSizeFile(), std::ios::binary) << bytes;
    }

    TemporaryFolder folder;
    SaveFolder saveFolder { folder.path() };
};

TEST_F(ScreenSizeTest, FileContentsReadAsASizeOrNormal)
{
    struct Case {
        const char* name;
        const char* bytes; // nullptr: no file
        int size;
        FileState state;
    };
    const Case cases[] = {
        { "no file: Normal", nullptr, 100, FileState::missing },
        { "200 CR LF", "200\r\n", 200, FileState::valid },
        { "Normal as kept", "100\r\n", 100, FileState::valid },
        { "a line feed alone, as another editor leaves it", "150\n", 150, FileState::valid },
        { "no line end", "400", 400, FileState::valid },
        { "spaces a hand edit left", " 250 \r\n", 250, FileState::valid },
        { "a byte-order mark",
            "\xEF\xBB\xBF"
            "300\r\n",
            300, FileState::valid },
        { "empty", "", 100, FileState::garbled },
        { "not one of the sizes", "175\r\n", 100, FileState::garbled },
        { "smaller than Normal", "50\r\n", 100, FileState::garbled },
        { "the factor rather than the percentage", "2\r\n", 100, FileState::garbled },
        { "a fraction", "1.5\r\n", 100, FileState::garbled },
        { "a word", "double\r\n", 100, FileState::garbled },
        { "a negative size", "-200\r\n", 100, FileState::garbled },
        { "a number too large for any integer", "99999999999999999999\r\n", 100,
            FileState::garbled },
        { "two lines", "200\r\n200\r\n", 100, FileState::garbled },
        { "binary bytes", "\x01\xff\x00", 100, FileState::garbled },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(saveFolder.screenSizeFile());
        if (c.bytes)
            put(c.bytes);
        EXPECT_EQ(saveFolder.readScreenSize(), c.size);
        EXPECT_EQ(saveFolder.loadScreenSize().state, c.state);
        // Reading never touches the file.
        EXPECT_EQ(readWholeFile(saveFolder.screenSizeFile()),
            c.bytes ? std::optional<std::string>(c.bytes) : std::nullopt);
    }
}

TEST_F(ScreenSizeTest, AFileThatCannotBeReadIsNormalAndLeftAlone)
{
    put("300\r\n");
    testing::FailingFileSystem failing;
    failing.failOn(testing::FailingFileSystem::Failure::read, "ScreenSize");
    const SaveFolder unreadable(folder.path(), failing);
    EXPECT_EQ(unreadable.readScreenSize(), 100);
    EXPECT_EQ(unreadable.loadScreenSize().state, FileState::unreadable);
    EXPECT_EQ(readWholeFile(saveFolder.screenSizeFile()), "300\r\n");

    // A folder under the file's name is never opened.
    std::filesystem::remove(saveFolder.screenSizeFile());
    std::filesystem::create_directory(saveFolder.screenSizeFile());
    EXPECT_EQ(saveFolder.readScreenSize(), 100);
    EXPECT_EQ(saveFolder.loadScreenSize().state, FileState::unreadable);
}

TEST_F(ScreenSizeTest, AWrittenSizeIsOneLineInItsOwnFile)
{
    for (const int size : screenSizes) {
        ASSERT_TRUE(saveFolder.writeScreenSize(size));
        EXPECT_EQ(readWholeFile(folder.path() / "Save" / "Game" / "ScreenSize"),
            std::to_string(size) + "\r\n");
        EXPECT_EQ(saveFolder.readScreenSize(), size);
        EXPECT_EQ(saveFolder.loadScreenSize().state, FileState::valid);
    }
}

TEST_F(ScreenSizeTest, ASizeThatCannotBeWrittenLeavesTheOldFile)
{
    put("200\r\n");
    testing::FailingFileSystem failing;
    failing.failOn(testing::FailingFileSystem::Failure::putInPlace, "ScreenSize");
    const SaveFolder failingFolder(folder.path(), failing);
    EXPECT_FALSE(failingFolder.writeScreenSize(300));
    EXPECT_EQ(readWholeFile(saveFolder.screenSizeFile()), "200\r\n");
}

} // namespace
} // namespace zorbel
