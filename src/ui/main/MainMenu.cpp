#include "ui/main/MainMenu.h"

namespace zorbel {

const std::vector<MenuEntry>& mainMenu()
{
    static const std::vector<MenuEntry> menu = {
        { "File", "mnuFile", "",
            { { "New", "mnuFileNew", "Ctrl+N", {} }, { "-", "mnuFileBar1", "", {} },
                { "Records", "mnuFileRecords", "Ctrl+R", {} },
                { "Statistics", "mnuFileStatistics", "Ctrl+S", {} },
                { "High Scores", "mnuFileHighscores", "Ctrl+H", {} },
                { "-", "mnuFileBar2", "", {} }, { "Exit", "mnuFileExit", "Ctrl+X", {} } } },
        { "Options", "mnuOptions", "",
            { { "Screen", "mnuOptionsScreen", "",
                  { { "Runs Full Screen in 640*480 Mode", "mnuOptionsScreenRuns", "", {} },
                      // The sizes, one for each of `screenSizes`; those too large for the screen
                      // are hidden.
                      { "-", "mnuOptionsScreenBar1", "", {} },
                      { "Normal", "mnuOptionsScreenSize100", "", {} },
                      { "1.5 x", "mnuOptionsScreenSize150", "", {} },
                      { "2 x", "mnuOptionsScreenSize200", "", {} },
                      { "2.5 x", "mnuOptionsScreenSize250", "", {} },
                      { "3 x", "mnuOptionsScreenSize300", "", {} },
                      { "3.5 x", "mnuOptionsScreenSize350", "", {} },
                      { "4 x", "mnuOptionsScreenSize400", "", {} } } },
                { "Cursors", "mnuOptionsCursor", "",
                    { { "Default", "mnuOptionsCursorsDefault", "", {} },
                        { "-", "mnuOptionsCursorsBar1", "", {} },
                        { "Arrow", "mnuOptionsCursorArrow", "",
                            { { "Black", "mnuOptionsCursorsArrowBlack", "", {} },
                                { "White", "mnuOptionsCursorsArrowWhite", "", {} } } },
                        { "3point", "mnuOptionsCursor3point", "",
                            { { "Black", "mnuOptionsCursors3PointBlack", "", {} },
                                { "White", "mnuOptionsCursors3PointWhite", "", {} } } },
                        { "Trekky", "mnuOptionsCursorTrekky", "",
                            { { "Black", "mnuOptionsCursorsTrekkyBlack", "", {} },
                                { "White", "mnuOptionsCursorsTrekkyWhite", "", {} } } } } },
                { "BackGrounds", "mnuOptionsBackGround", "",
                    { { "Default", "mnuOptionsBackGroundDefault", "", {} },
                        { "-", "mnuOptionsBackGroundBar1", "", {} },
                        { "Scene1", "mnuOptionsBackGroundScene1", "", {} },
                        { "Scene2", "mnuOptionsBackGroundScene2", "", {} },
                        { "Scene3", "mnuOptionsBackGroundScene3", "", {} },
                        { "Scene4", "mnuOptionsBackGroundScene4", "", {} },
                        { "Scene5", "mnuOptionsBackGroundScene5", "", {} },
                        { "Scene6", "mnuOptionsBackGroundScene6", "", {} } } },
                { "-", "mnuOptionsBar1", "", {} },
                { "Save Settings", "mnuOptionsSaveSettings", "", {} },
                { "-", "mnuOptionsBar2", "", {} }, { "Sound", "mnuOptionsSound", "", {} },
                { "Show Kick Path", "mnuOptionsKickPath", "", {} } } },
        { "Help", "mnuHelp", "",
            { { "Contents", "mnuHelpContents", "F1", {} }, { "-", "mnuHelpBar1", "", {} },
                // Link numbers 3, 4, 5 and 2, in that order (the browser's table has their
                // addresses).
                { "Laws of the Game", "mnuHelpLink1", "", {} },
                { "Footy Statistics", "mnuHelpLink2", "", {} },
                { "Football Clubs", "mnuHelpLink3", "", {} },
                { "Zorbel's Own Page", "mnuHelpLink4", "", {} }, { "-", "mnuHelpBar2", "", {} },
                { "About", "mnuHelpAbout", "", {} } } },
    };

    return menu;
}

} // namespace zorbel
