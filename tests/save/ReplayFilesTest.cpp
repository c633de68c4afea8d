// Guards the replays folder: a file name safe for any player name, a replay never written over
// another, and only the newest replays kept.

#include "save/ReplayFiles.h"
#include "core/TemporaryFolder.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel {
namespace {

constexpr std::string_view stamp = "2026-12-14 06-09-09";

TEST(ReplayFiles, TheFileNameKeepsWhatAFileNameMayHoldOfAnyName)
{
    struct Case {
        const char* name;
        std::string name1;
        std::string expected;
    };
    const Case cases[] = {
        { "a plain name", "Ann", "2026-12-14 06-09-09 Ann v Bob.zs" },
        { "letters of other scripts", "Zoë Ωμέγα 李", "2026-12-14 06-09-09 Zoë Ωμέγα 李 v Bob.zs" },
        { "a path that climbs out", "../../etc/passwd",
            "2026-12-14 06-09-09 ______etc_passwd v Bob.zs" },
        { "a backslash and a colon", "a\\b:c", "2026-12-14 06-09-09 a_b_c v Bob.zs" },
        { "quotes, stars and a comment mark", "\"*?#", "2026-12-14 06-09-09 ____ v Bob.zs" },
        { "hidden characters", "A\u200Bn\u202En", "2026-12-14 06-09-09 A_n_n v Bob.zs" },
        { "control bytes", std::string("A\0\n\t", 4), "2026-12-14 06-09-09 A___ v Bob.zs" },
        { "bytes that are not UTF-8", "A\xff\xfe", "2026-12-14 06-09-09 ___ v Bob.zs" },
        { "empty", "", "2026-12-14 06-09-09 _ v Bob.zs" },
        { "a name longer than a file name keeps", std::string(40, 'x'),
            "2026-12-14 06-09-09 " + std::string(24, 'x') + " v Bob.zs" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fileName = replayFileName(stamp, c.name1, "Bob");
        EXPECT_EQ(fileName, c.expected);
    }
    // The longest names of the widest characters still make a name the file systems take.
    std::string wide;
    for (int i = 0; i < 64; ++i)
        wide += "\xF0\x9F\x98\x80";
    EXPECT_LE(replayFileName(stamp, wide, wide).size(), 255u);
}

class ReplayFolderTest : public ::testing::Test {
protected:
    ReplayFolderTest() { save.makeFolders(); }

    std::string read(const std::string& name)
    {
        std::ifstream file(save.replaysFolder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    TemporaryFolder program;
    SaveFolder save { program.path() };
};

TEST_F(ReplayFolderTest, ATakenNameIsNeverWrittenOver)
{
    ASSERT_FALSE(keepReplay(save, "a v b.zs", "first"));
    ASSERT_FALSE(keepReplay(save, "a v b.zs", "second"));
    EXPECT_EQ(read("a v b.zs"), "first");
    EXPECT_EQ(read("a v b (2).zs"), "second");
}

TEST_F(ReplayFolderTest, OnlyTheNewestReplaysAreKept)
{
    std::filesystem::create_directories(save.replaysFolder());
    // Something that is not a replay stays whatever the count.
    std::ofstream(save.replaysFolder() / "notes.txt") << "mine";
    for (int i = 0; i < static_cast<int>(replaysKept) + 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "2026-01-01 00-00-%02d A v B.zs", i);
        ASSERT_FALSE(keepReplay(save, name, std::to_string(i)));
    }
    const std::vector<std::string> kept = keptReplays(save);
    ASSERT_EQ(kept.size(), replaysKept);
    EXPECT_EQ(kept.front(), "2026-01-01 00-00-52 A v B.zs");
    EXPECT_EQ(kept.back(), "2026-01-01 00-00-03 A v B.zs");
    EXPECT_TRUE(std::filesystem::exists(save.replaysFolder() / "notes.txt"));
}

TEST_F(ReplayFolderTest, AReplayThatCannotBeKeptIsOneSentence)
{
    // A file where the folder belongs.
    std::ofstream(save.replaysFolder()) << "not a folder";
    EXPECT_EQ(keepReplay(save, "a v b.zs", "text"),
        "The replay of this match could not be kept in Save/Replays.");
}

} // namespace
} // namespace zorbel
