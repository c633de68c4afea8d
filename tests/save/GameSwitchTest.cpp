// Guards the on-off switches kept under Save/Game: one line "1" or "0" ended by CR LF, a missing
// or damaged file read as the switch's default, and a written switch read back.

#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel {
namespace {

// The fixture makes the save folders in a temporary place and can put any bytes in a switch's
// file. One test goes from bytes to answers, the other from written answers to bytes and back.
// Both use the two switches together, because sound defaults to on and kickPath to off.
class GameSwitchTest : public ::testing::Test {
protected:
    GameSwitchTest() { saveFolder.makeFolders(); }

    void put(GameSwitch gameSwitch, const std::string& bytes)
    {
        std::ofstream(saveFolder.switchFile(gameSwitch), std::ios::binary) << bytes;
    }

    TemporaryFolder folder;
    SaveFolder saveFolder { folder.path() };
};

TEST_F(GameSwitchTest, FileContentsReadAsOnOrOffOrTheDefault)
{
    // One row's bytes go into both files. Where the two answers differ, as true and false for
    // "2\r\n", each switch fell back to its own default; where they agree, the file decided.
    struct Case {
        const char* name;
        const char* bytes; // nullptr: no file
        bool sound;
        bool kickPath;
    };
    const Case cases[] = {
        { "no file: sound on, aid off", nullptr, true, false },
        { "1 CR LF: on", "1\r\n", true, true },
        { "0 CR LF: off", "0\r\n", false, false },
        { "a line feed alone, as another editor leaves it", "0\n", false, false },
        { "no line end", "1", true, true },
        { "empty: the default", "", true, false },
        { "another digit: the default", "2\r\n", true, false },
        { "a word: the default", "off\r\n", true, false },
        { "two lines: the default", "0\r\n0\r\n", true, false },
        { "binary bytes: the default", "\x01\xff\x00", true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are cleared before either switch is read, so nothing of the row before is
        // left.
        for (GameSwitch gameSwitch : { GameSwitch::sound, GameSwitch::kickPath }) {
            std::filesystem::remove(saveFolder.switchFile(gameSwitch));
            if (c.bytes)
                put(gameSwitch, c.bytes);
        }
        EXPECT_EQ(saveFolder.readSwitch(GameSwitch::sound), c.sound);
        EXPECT_EQ(saveFolder.readSwitch(GameSwitch::kickPath), c.kickPath);
    }
}

TEST_F(GameSwitchTest, AWrittenSwitchIsOneLineInItsOwnFile)
{
    // Each switch is written as the opposite of its default, so an answer read back cannot be the
    // default in disguise.
    ASSERT_TRUE(saveFolder.writeSwitch(GameSwitch::sound, false));
    ASSERT_TRUE(saveFolder.writeSwitch(GameSwitch::kickPath, true));
    // Both writes come before these checks, so two switches sharing one file would show here.
    EXPECT_EQ(readWholeFile(folder.path() / "Save" / "Game" / "Sound"), "0\r\n");
    EXPECT_EQ(readWholeFile(folder.path() / "Save" / "Game" / "KickPath"), "1\r\n");
    EXPECT_FALSE(saveFolder.readSwitch(GameSwitch::sound));
    EXPECT_TRUE(saveFolder.readSwitch(GameSwitch::kickPath));
    EXPECT_EQ(saveFolder.loadSwitch(GameSwitch::sound).state, FileState::valid);
}

} // namespace
} // namespace zorbel
