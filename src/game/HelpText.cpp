#include "game/HelpText.h"

namespace zorbel {

namespace {
constexpr bool gap = true;
}

const std::vector<HelpPage>& helpPages()
{
    static const std::vector<HelpPage> pages {
        { 2, "System Req.",
            {
                { "Zorbel needs a desktop computer with a mouse and room for a 640 x 480" },
                { "window. You can play every move with the mouse or with the keyboard." },
                { "On a slow machine the game takes longer to load, but it plays the same." },
                { "Note: the game paints its own colours, so the main game clock and the", gap },
                { "roll numbers stay white whatever desktop theme you use. Sound needs" },
                { "speakers, but without them the game simply plays on in silence." },
            } },
        { 3, "Introduction",
            {
                { "Zorbel grew out of a board game I made up about Australian Rules football." },
                { "It looks simple, but it takes strategy and quick thinking to play it well." },
                { "Beat players ranked higher than you and lift your scoring averages, and" },
                { "you will climb through the levels from Beginner all the way up to Pro." },
                { "There are also some settings that let you make the game your own, with" },
                { "your choice of mouse pointers and backgrounds. They are all covered later" },
                { "in this help file, so read on and enjoy the game." },
            } },
        { 4, "New Game:",
            {
                { "File > New opens the New Game box, which asks you for the number of human" },
                { "players, the names of the players (type them in or choose from the lists)," },
                { "the length of a quarter, and whether the timer is on or off." },
                { "Special note on the Centre Bounce: each player draws a random number from" },
                { "1 up to their total Stats. For example, with 40 Stats against 30 Stats, one" },
                { "player draws a number from 1 to 40 and the other a number from 1 to 30." },
                { "So the further ahead you are in Stats, the better your chance of winning" },
                { "the ball out of the middle. Until both players have reached 10 Stats," },
                { "though, both have an even chance at the bounce." },
            } },
        { 5, "Number of Players",
            {
                { "Tick the 1 box to play against the computer, or the 2 box to play a friend." },
                { "With 1 ticked, player two can only be the computer; with 2 ticked, the" },
                { "computer cannot play, so both names must be real players." },
            } },
        { 6, "Quarter Length",
            {
                { "A quarter lasts 1, 2, 3 or 4 minutes. 4 minutes is the best choice, because" },
                { "all your stats and scores are recorded and the highest scores are possible." },
                { "The shorter quarters are there for a quick game or for practice; for those" },
                { "it is a good idea to make up a separate practice player." },
            } },
        { 7, "Game Difficulty",
            {
                { "The difficulty is set for you from the ranks of the players you choose. The" },
                { "lower ranked player always takes up the challenge at the opponent's rank:" },
                { "a Novice playing an Amateur plays at Amateur level." },
                { "With the timer on, the time you get for each turn shows in the Timer" },
                { "Settings box of the New Game window." },
                { "In one player mode the computer is never ranked higher than you, so while" },
                { "you are learning you can play at your own pace." },
            } },
        { 8, "Timer On/Off",
            {
                { "The main screen has two stopwatches, one for each player. With the timer" },
                { "on they run, and each player has a set time to make a move in their turn." },
            } },
        { 9, "Timer Settings",
            {
                { "This one is set automatically as well. When the timer is on it shows how" },
                { "long each player has to make a move, which depends on the difficulty." },
                { "There are five settings:" },
                { "Beginner 10 secs" },
                { "Novice 9 secs" },
                { "Amateur 8 secs" },
                { "ProAm 7 secs" },
                { "Pro 6 secs" },
            } },
        { 10, "GamePlay   (Click Next for Page 2 of GamePlay)",
            {
                { "The aim of the game is to score heavily and to raise your stats and rank." },
                { "Your rank follows your average score and your average stats. Beat a player" },
                { "ranked above you and your rank goes up one level. An average score plus" },
                { "average stats of 150 or more also lifts you a level, while under 150 drops" },
                { "you a level, but you never move more than one level at a time. With the" },
                { "timer off, your rank, scores and stats stay just as they are." },
                { "The ground is a grid of squares with 12 light squares and 8 dark squares." },
                { "Land the ball on a pale yellow square and it is a mark: you keep possession." },
                { "Land on a dark square and it is an umpire's decision: 50/50 on a dark" },
                { "square around the outside and 60/40 on a dark square in the middle." },
                { "Anywhere else and the ball goes to your opponent. Page 2 shows you how" },
                { "to play a turn." },
            } },
        { 11, "GamePlay   (Click Back for Page 1 of GamePlay)",
            {
                { "Click the Centre Bounce square (or press B) to start the game, each quarter" },
                { "and after a goal. With the ball in play, click Roll (or press Space): the" },
                { "clock starts and two numbers appear at the top. Say you are in the centre," },
                { "roll 3 and 2, and want to go up 3 squares and then left 2 to take a mark on a" },
                { "light square. Click up on the first cross and left on the second (or press" },
                { "an arrow key for the first and Shift with an arrow for the second), then "
                  "click" },
                { "Kick (or press Enter): the ball moves along that path, like a chess piece. If" },
                { "your path only works with the numbers the other way round, click Swap (or" },
                { "press S) before you kick. Goals and behinds are kicked the same way: plan a" },
                { "path that ends on the goal or behind squares at the end you are kicking to." },
                { "With the timer on, kick in time or you lose the ball. Escape closes a notice." },
                { "A screen reader reads out every button, the clock, scores, dice and ball." },
                { "Pretty easy huh???" },
            } },
        { 12, "Cursors & BackGrounds",
            {
                { "There are 7 cursors and 7 backgrounds to choose from in the Options menu," },
                { "and each background comes in a solid or a transparent form." },
                { "Choose Save Settings in the Options menu and your choice is kept for the" },
                { "next time you start the game." },
            } },
        { 13, "Final Note",
            {
                { "There are lots of tricks to learn with rebounds, both off the boundary line" },
                { "and off the squares. Work them out and you will find paths others miss." },
                { "Thanks for giving Zorbel a go, and thanks to my family and friends, who" },
                { "tested it with me through many late nights." },
                { "I have ideas for a future league: computer teams, seasons, a ladder and" },
                { "finals, so keep an eye out." },
                { "When you enter a new name in the New Game box, Zorbel creates a save file" },
                { "for that player in the Players folder of the Save folder, where the game is" },
                { "installed. To carry your player over to a friend's computer, copy that file" },
                { "into the same folder there." },
                { "Good luck, keep your averages up, and I hope to see you at the top of the" },
                { "ladder one day." },
                // The farewell stands out to the right, 80 spaces in.
                { "                                        " // 40 spaces
                  "                                        " // and 40 more
                  "Bye for now." },
            } },
    };
    return pages;
}

const HelpPage& helpPage(int number)
{
    return helpPages()[static_cast<std::size_t>(number - 2)];
}

} // namespace zorbel
