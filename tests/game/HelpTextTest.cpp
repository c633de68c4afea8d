// Guards the manual's text: each page's heading, its number of lines and where its gaps fall, where
// every line stands, the numbers and quoted lines the text must keep whatever its wording, and the
// keys and colours a newcomer reads.

#include "game/HelpText.h"
#include "game/HelpPageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorbel {
namespace {

struct PageShape {
    int page;
    const char* heading;
    int lines;
    std::vector<int> gapBefore; // counting the lines after the heading from 1
};

const PageShape shapes[] = {
    { 2, "System Req.", 6, { 4 } },
    { 3, "Introduction", 7, {} },
    { 4, "New Game:", 9, {} },
    { 5, "Number of Players", 3, {} },
    { 6, "Quarter Length", 4, {} },
    { 7, "Game Difficulty", 7, {} },
    { 8, "Timer On/Off", 2, {} },
    { 9, "Timer Settings", 8, {} },
    { 10, "GamePlay   (Click Next for Page 2 of GamePlay)", 12, {} },
    { 11, "GamePlay   (Click Back for Page 1 of GamePlay)", 13, {} },
    { 12, "Cursors & BackGrounds", 4, {} },
    { 13, "Final Note", 13, {} },
};

TEST(HelpTextTest, EveryTextPageHasItsHeadingLinesAndGaps)
{
    ASSERT_EQ(helpPages().size(), std::size(shapes));
    for (const PageShape& shape : shapes) {
        SCOPED_TRACE(shape.heading);
        const HelpPage& page = helpPage(shape.page);
        EXPECT_EQ(page.number, shape.page);
        EXPECT_EQ(page.heading, shape.heading);
        ASSERT_EQ(page.lines.size(), std::size_t(shape.lines));
        for (int i = 0; i < shape.lines; ++i) {
            const bool gap = std::ranges::count(shape.gapBefore, i + 1) != 0;
            EXPECT_EQ(page.lines[std::size_t(i)].afterGap, gap) << "line " << i + 1;
        }
    }
}

TEST(HelpTextTest, LinesStandUnderTheHeadingWithTheirGaps)
{
    struct Case {
        const char* situation;
        int page;
        std::vector<int> tops; // the heading's, then each line's
    };
    const Case cases[] = {
        { "a gap before the fourth line", 2, { 300, 900, 1200, 1500, 2100, 2400, 2700 } },
        { "two lines, no gap", 8, { 300, 900, 1200 } },
        { "the longest page ends above the links", 13,
            { 300, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3000, 3300, 3600, 3900, 4200, 4500 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const HelpPage& page = helpPage(c.page);
        const std::vector<PlacedHelpLine> placed = placedLines(page);
        ASSERT_EQ(placed.size(), c.tops.size());
        EXPECT_EQ(placed.front().text, page.heading);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].left, 360);
            EXPECT_EQ(placed[i].top, c.tops[i]) << placed[i].text;
        }
        EXPECT_EQ(placed.back().text, page.lines.back().text);
    }
}

TEST(HelpTextTest, TheTextKeepsEveryNumberAndQuotedLine)
{
    struct Case {
        int page;
        const char* phrase;
    };
    const Case cases[] = {
        { 2, "640 x 480" },
        { 2, "mouse" },
        { 4, "from 1 to 40" },
        { 4, "from 1 to 30" },
        { 4, "40 Stats against 30" },
        { 4, "reached 10 Stats" },
        { 6, "1, 2, 3 or 4 minutes" },
        { 6, "4 minutes is the best" },
        { 10, "150 or more" },
        { 10, "under 150" },
        { 10, "12 light squares and 8 dark squares" },
        { 10, "50/50" },
        { 10, "60/40" },
        { 11, "roll 3 and 2" },
        { 12, "7 cursors and 7 backgrounds" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        const HelpPage& page = helpPage(c.page);
        std::string text;
        for (const HelpLine& line : page.lines)
            text.append(line.text).append(" ");
        EXPECT_NE(text.find(c.phrase), std::string::npos) << "page " << c.page;
    }
}

// A newcomer plays by what the manual says: the keys of a turn stand where it describes a turn, and
// the marks are named by the colour the board paints them.
TEST(HelpTextTest, TheManualNamesTheKeysAndTheMarksColour)
{
    struct Case {
        int page;
        const char* phrase;
    };
    const Case cases[] = {
        { 2, "with the keyboard" },
        { 10, "pale yellow square and it is a mark" },
        { 11, "press B" },
        { 11, "press Space" },
        { 11, "press an arrow key" },
        { 11, "Shift with an arrow" },
        { 11, "press Enter" },
        { 11, "press S" },
        { 11, "Escape closes a notice" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        std::string text;
        for (const HelpLine& line : helpPage(c.page).lines)
            text.append(line.text).append(" ");
        EXPECT_NE(text.find(c.phrase), std::string::npos) << "page " << c.page;
        EXPECT_EQ(text.find("light grey"), std::string::npos);
        EXPECT_EQ(text.find("Every move in the game is a mouse click"), std::string::npos);
    }
}

TEST(HelpTextTest, QuotedLinesEndTheirPages)
{
    struct Case {
        const char* situation;
        int page;
        std::vector<std::string> lastLines;
    };
    const Case cases[] = {
        { "the five turn times", 9,
            { "Beginner 10 secs", "Novice 9 secs", "Amateur 8 secs", "ProAm 7 secs",
                "Pro 6 secs" } },
        { "the second GamePlay page", 11, { "Pretty easy huh???" } },
        { "the farewell, far out to the right", 13, { std::string(80, ' ') + "Bye for now." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const std::vector<HelpLine>& lines = helpPage(c.page).lines;
        ASSERT_GE(lines.size(), c.lastLines.size());
        const std::size_t first = lines.size() - c.lastLines.size();
        for (std::size_t i = 0; i < c.lastLines.size(); ++i)
            EXPECT_EQ(lines[first + i].text, c.lastLines[i]);
    }
}

} // namespace
} // namespace zorbel
