// Guards the headless runner's script language: every command, the state listing, and a clear
// "line N: message" with status 1 for every kind of bad line.

#include "headless/ScriptRunner.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "save/FileSystem.h"
#include "save/SaveFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/stat.h>

namespace zorbel {
namespace {

// `out` is what the runner prints through the stream it was built with; `err` is what `run` writes
// to the stream passed to it. Keeping the two apart lets a test demand that a good script leaves
// `err` empty.
struct ScriptResult {
    int status;
    std::string out;
    std::string err;
};

// A new runner is built for this call and destroyed on return, so two calls share nothing but the
// files in `programFolder`. The destruction matters too: while one runner lives, a second on the
// same folder refuses to run.
ScriptResult runScript(const std::string& script, const std::filesystem::path& programFolder)
{
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner({ programFolder, 1, "13/12/2026" }, out);
    std::istringstream in(script);
    const int status = runner.run(in, err);
    return { status, out.str(), err.str() };
}

// A script run in a program folder of its own.
ScriptResult runScript(const std::string& script)
{
    // The folder outlives the inner call, so the runner is gone before the folder is.
    TemporaryFolder folder;
    return runScript(script, folder.path());
}

// The landing square follows from the roll's draws: the 2 takes the ball two squares right, 4610 +
// 2 * 405 = 5420, and the 3 takes it three down, 3850 + 3 * 405 = 5065. Draws are queued on the
// line before the click that takes them.
TEST(ScriptRunner, PlaysOneTurnFromTheBounceToRest)
{
    const ScriptResult run = runScript(R"(# two humans, timer on
new 2 Ann "Bob Smith" 2 on
rng 4 9        # the bounce: player 2 wins 9 to 4
click bounce
expect player 2
expect p2 "Bob Smith"
rng 2 3
click roll
expect w2 10
click right1
click down2
click down2    # a second click on pad 2 changes nothing
click kick
wait 1001
expect ball.x 5420
expect ball.y 5065
expect m2 1
expect statot2 2
expect roll.enabled 1
expect swatch.running 0
expect now 1001
)");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // An `expect` line that holds prints nothing, so a script of clicks and checks leaves the
    // output empty.
    EXPECT_EQ(run.out, "");
}

// The same turn as a replay writes it: every draw first, then the clicks, each after its wait,
// written out or short, and a double quote in a name written twice.
TEST(ScriptRunner, ClicksWaitsThenClicksEachControlInTurn)
{
    // The waits add up to 400 + 100 = 500 ms, and the script's own wait of 1001 brings `now` to
    // 1501. In the short form the wait and the control's code make one word, so `400r1` means `400
    // right1`.
    for (const char* clicks : { "clicks 0 bounce 0 roll 400 right1 0 down2 0 down2 100 kick",
             "clicks 0b 0r 400r1 0d2 0d2 100k" }) {
        SCOPED_TRACE(clicks);
        // Queued draws are taken in order: the bounce uses 4 and 9, the roll 2 and 3.
        const ScriptResult run = runScript(R"(new 2 Ann "Bob ""Bo"" Smith" 2 on
rng 4 9 2 3
)" + std::string(clicks)
            + R"(
wait 1001
expect player 2
expect ball.x 5420
expect ball.y 5065
expect m2 1
expect now 1501
file Game/Setup
)");
        EXPECT_EQ(run.status, 0) << run.err;
        // Reading the script turns each doubled quote back into one, and the setup file holds the
        // name on a line of its own.
        EXPECT_NE(run.out.find("\nBob \"Bo\" Smith\n"), std::string::npos) << run.out;
    }
}

TEST(ScriptRunner, StatePrintsEveryNameInAStableOrder)
{
    const ScriptResult run = runScript("state\n");
    ASSERT_EQ(run.status, 0);
    // The first two lines are eight characters long. They are checked as the start of the text
    // because no newline comes before the first of them.
    EXPECT_EQ(run.out.substr(0, 8), "c=0\nd=0\n");
    // The newline on both sides makes each entry match a whole line, so `ball.x=4610` is not
    // satisfied by a longer name or number.
    for (const char* line : { "\ndir1=0\n", "\nball.x=4610\n", "\nstatot1=0\n",
             "\nroll.enabled=0\n", "\nbounce.visible=1\n", "\nbounce.enabled=0\n",
             "\nswatch1.interval=250\n", "\nFormGoal.open=0\n", "\nsound.count=0\n", "\nnow=0\n" })
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    // This listing comes from a new runner in a different folder, so equal text also shows that
    // the folder's path does not reach the output.
    EXPECT_EQ(runScript("state\n").out, run.out);
}

// A click on a known control that cannot take it changes nothing and the script goes on, whereas
// an unknown control name ends the script with status 1. Before a match both roll and bounce are
// disabled, so `player` stays 0.
TEST(ScriptRunner, ClicksOnDisabledOrHiddenControlsAreIgnored)
{
    const ScriptResult run = runScript(R"(click roll
click bounce
expect player 0
new 2 A B 1 off
set player 1
rng 3 3
set start1 0
set off 1
)");
    EXPECT_EQ(run.status, 0) << run.err;
}

// The last check sets `ball.y` but reads `ball1.y`: placing the ball has to move the control that
// shows it as well.
TEST(ScriptRunner, SetsFieldsCountersAndTheBall)
{
    const ScriptResult run = runScript(R"(set die3 4
set dir1 3
set statot1 12
set ball.x 965
set ball.y 3445
expect die3 4
expect dir1 3
expect statot1 12
expect ball.x 965
expect ball1.y 3445
)");
    EXPECT_EQ(run.status, 0) << run.err;
}

// The order of the commands matters. A new save folder can already print `Game/High`, but
// `Game/Setup` exists only after `new` has run. The two files come out one after the other with
// nothing between them.
TEST(ScriptRunner, PrintsAFileOfTheSaveFolder)
{
    TemporaryFolder folder;
    const ScriptResult run
        = runScript("file Game/High\nnew 1 Ann Computer 2 off\nfile Game/Setup\n", folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "0\n1\n0\nAnn\nComputer\n2 minutes\n0\n1\n");
}

TEST(ScriptRunner, NewTakesTheTurnTimeTheDialogWouldShow)
{
    struct Case {
        const char* situation;
        const char* line;
        const char* clock;
    };
    // Ann has the higher figure, 300 against Bob's 200, and is named second in the first row, so
    // the second name has to count as well as the first.
    const Case cases[] = {
        { "two players: the higher rank, in either box", "new 2 Bob Ann 1 on", "8" },
        { "against the computer: player one's rank", "new 1 Ann Computer 1 on", "8" },
        { "a new player: a Beginner", "new 1 Newcomer Computer 1 on", "10" },
        { "the timer off: no turn time", "new 2 Ann Bob 1 off", "0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        TemporaryFolder folder;
        // This object stays alive while the script runs on the same folder: holding a `SaveFolder`
        // does not count as a second running copy.
        SaveFolder save(folder.path());
        save.prepare();
        // The profiles must be on disk before the script starts, because `new` works out the turn
        // time from them.
        writeProfile(save, "Ann", PlayerProfile { 300 });
        writeProfile(save, "Bob", PlayerProfile { 200 });
        // The check is a script line itself, so a wrong clock shows up as status 1, with the value
        // found in `err`.
        const ScriptResult run
            = runScript(std::string(c.line) + "\nexpect clock " + c.clock + "\n", folder.path());
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

// `error` is the entire text expected in `err`, line end included, so a second message after the
// first would fail the row.
struct BadLine {
    const char* name;
    const char* script;
    const char* error;
};

TEST(ScriptRunner, AnswersABadLineWithItsNumberAndStatusOne)
{
    const BadLine cases[] = {
        { "unknown command", "# fine\njump 3\n", "line 2: unknown command 'jump'\n" },
        { "missing argument", "wait\n", "line 1: usage: wait MS\n" },
        { "too many arguments", "click roll kick\n", "line 1: usage: click CONTROL\n" },
        { "not a number", "wait soon\n", "line 1: 'soon' is not a number\n" },
        { "number with trailing text", "rng 3x\n", "line 1: '3x' is not a number\n" },
        { "negative wait", "wait -5\n", "line 1: cannot wait a negative time\n" },
        { "clicks without a control after a wait", "clicks 5 roll 7\n",
            "line 1: usage: clicks MS CONTROL [MS CONTROL ...]\n" },
        { "clicks on no such control", "clicks 5 goalpost\n", "line 1: cannot click 'goalpost'\n" },
        { "a short click on no control", "clicks 5x\n", "line 1: '5x' is not a click\n" },
        { "no such control", "click goalpost\n", "line 1: cannot click 'goalpost'\n" },
        { "a control that takes no click", "click ball1\n", "line 1: cannot click 'ball1'\n" },
        { "unknown name to set", "set colour 3\n", "line 1: cannot set 'colour'\n" },
        { "direction out of range", "set dir2 5\n",
            "line 1: dir2 takes a direction code 0 to 4\n" },
        { "no such landing code", "set d 150\n",
            "line 1: d takes a landing code 0, 1, 100, 200 or 300\n" },
        { "no such strength", "set computer 3\n",
            "line 1: computer takes a computer strength 0 to 2\n" },
        { "failed expectation", "expect quarter 2\n", "line 1: expected quarter=2, found 1\n" },
        { "unknown name to expect", "expect colour 2\n", "line 1: unknown name 'colour'\n" },
        { "open quote", "new 2 \"Ann 3 on\n", "line 1: a double quote is not closed\n" },
        { "bad player count", "new 3 A B 1 on\n", "line 1: players must be 1 or 2\n" },
        { "bad quarter length", "new 2 A B 5 on\n", "line 1: minutes must be 1 to 4\n" },
        { "bad timer", "new 2 A B 1 maybe\n", "line 1: the timer must be on or off\n" },
        { "file outside the save folder", "file ../../etc/passwd\n",
            "line 1: '../../etc/passwd' is outside the save folder\n" },
        { "missing file", "file Game/Setup\n", "line 1: no file Save/Game/Setup\n" },
        { "a failed check is named", "new 2 Select Bob 1 on\n",
            "line 1: the names check failed\n" },
        { "one player needs the computer", "new 1 Ann Bob 1 on\n",
            "line 1: the names check failed\n" },
        { "a name that cannot be a file", "new 2 ../x Bob 1 on\n",
            "line 1: The name \"../x\" holds a / or \\, which a player name cannot.\n" },
        { "scripted draw out of range, reported on the line that draws",
            "new 2 A B 1 off\nrng 0 1\nclick bounce\n",
            "line 3: scripted draw 0 is outside 1..10\n" },
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a folder of its own, so the missing-file row cannot find a setup file left
        // by another row.
        const ScriptResult run = runScript(c.script);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.error);
    }
}

TEST(ScriptRunner, AMatchThatCouldNotBeSavedStopsTheScript)
{
    TemporaryFolder folder;
    SaveFolder(folder.path()).prepare();
    // A folder where the high-score table should be: the game cannot read it.
    std::filesystem::remove(folder.path() / "Save/Game/High");
    // A directory cannot be created where a file stands, so the path has to be cleared first.
    std::filesystem::create_directory(folder.path() / "Save/Game/High");
    const ScriptResult result
        = runScript("new 2 Ann Bob 1 on\nclick bounce\nwait 3000\nclick roll\n"
                    "set quarter 4\nset off 59\nwait 1000\nexpect quarter 1\n",
            folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
        "line 7: The match was not saved: Save/Game/High cannot be read, so every file was left "
        "as it was.\n");
    // Ann's file still equals a default profile: a table that cannot be read also keeps the match
    // out of the players' files.
    EXPECT_EQ(readWholeFile(folder.path() / "Save/Players/Ann"), formatProfile({}));
}

TEST(ScriptRunner, PrintsOnlyFilesTheGameWouldRead)
{
    TemporaryFolder folder;
    SaveFolder(folder.path()).prepare();
    // Opening a pipe for reading normally blocks until something opens it for writing, so a plain
    // open would hang here.
    ASSERT_EQ(::mkfifo((folder.path() / "Save/Game/Pipe").c_str(), 0644), 0);
    // The file is one byte over the limit. The unnamed stream closes at the end of this statement,
    // so the bytes are written out before the script looks at them.
    std::ofstream(folder.path() / "Save/Game/Huge") << std::string(largestSaveFile + 1, '1');
    const ScriptResult pipe = runScript("file Game/Pipe\n", folder.path());
    EXPECT_EQ(pipe.err, "line 1: Save/Game/Pipe cannot be read\n"); // and it did not hang
    const ScriptResult huge = runScript("file Game/Huge\n", folder.path());
    EXPECT_EQ(huge.err, "line 1: Save/Game/Huge is larger than any save file\n");
}

TEST(ScriptRunner, ASecondCopyOnOneSaveFolderRefusesAndWritesNothing)
{
    TemporaryFolder folder;
    std::ostringstream firstOut;
    // This runner has to stay alive to the end of the test, since its existence is what makes the
    // second one refuse.
    ScriptRunner first({ folder.path(), 1, "13/12/2026" }, firstOut);
    // Every file and folder under the program folder, with each file's bytes.
    const auto contents = [&folder] {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            found[entry.path().string()]
                = entry.is_regular_file() ? readWholeFile(entry.path()).value_or("?") : "";
        return found;
    };
    // Taken after the first runner is built, so that whatever it created is not blamed on the
    // second.
    const auto before = contents();

    const ScriptResult second = runScript("new 2 Ann Bob 1 on\n", folder.path());
    EXPECT_EQ(second.status, 1);
    // The message has no line number because the refusal comes from `run` as a whole, not from a
    // script line.
    EXPECT_EQ(second.err,
        "Zorbel is already running with the save folder " + (folder.path() / "Save").string()
            + ", so this copy ends without touching it.\n");
    EXPECT_EQ(contents(), before);

    std::istringstream script("new 2 Ann Bob 1 on\n");
    std::ostringstream err;
    EXPECT_EQ(first.run(script, err), 0); // the first copy plays on
}

} // namespace
} // namespace zorbel
