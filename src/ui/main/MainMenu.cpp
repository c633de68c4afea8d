/*
 * Holds the menu bar as a table and turns it into Qt menus. The constructor walks the table and
 * add calls itself for each submenu, so the nesting of the table becomes the nesting of the menus.
 * On the way add files commands by item and number, and submenus by item. The lookups action,
 * submenu and row read those two maps, which nothing changes after construction, so callers can
 * connect to entries without knowing where they stand in the menus.
 */
#include "ui/main/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string_view>

namespace zorbel {

const std::vector<MenuEntry>& mainMenu()
{
    using enum MenuItem;
    // Built on the first call and shared from then on. A row reads caption, object name,
    // shortcuts, inner entries, item, number; the last two may be left off and are then none and
    // 0. Two commands must not share both item and number, since add would file the second over
    // the first.
    static const std::vector<MenuEntry> menu = {
        { "&File", "mnuFile", "",
            { { "&New", "mnuFileNew", "Ctrl+N", {}, fileNew }, { "-", "mnuFileBar1", "", {} },
                { "&Records", "mnuFileRecords", "Ctrl+R", {}, fileRecords },
                { "&Statistics", "mnuFileStatistics", "Ctrl+S", {}, fileStatistics },
                { "&High Scores", "mnuFileHighscores", "Ctrl+H", {}, fileHighScores },
                { "Re&plays...", "mnuFileReplays", "Ctrl+P", {}, fileReplays },
                { "-", "mnuFileBar2", "", {} },
                { "E&xit", "mnuFileExit", "Ctrl+X; Ctrl+Q", {}, fileExit } } },
        { "&Options", "mnuOptions", "",
            { { "&Screen", "mnuOptionsScreen", "",
                  { { "&Runs Full Screen in 640*480 Mode", "mnuOptionsScreenRuns", "", {} },
                      // The sizes, one for each of `screenSizes`; those too large for the screen
                      // are hidden.
                      { "-", "mnuOptionsScreenBar1", "", {} },
                      { "&Normal", "mnuOptionsScreenSize100", "", {}, screenSize, 100 },
                      { "&1.5 x", "mnuOptionsScreenSize150", "", {}, screenSize, 150 },
                      { "&2 x", "mnuOptionsScreenSize200", "", {}, screenSize, 200 },
                      { "2.&5 x", "mnuOptionsScreenSize250", "", {}, screenSize, 250 },
                      { "&3 x", "mnuOptionsScreenSize300", "", {}, screenSize, 300 },
                      { "3.5 &x", "mnuOptionsScreenSize350", "", {}, screenSize, 350 },
                      { "&4 x", "mnuOptionsScreenSize400", "", {}, screenSize, 400 } },
                  screen },
                { "&Cursors", "mnuOptionsCursor", "",
                    { { "&Default", "mnuOptionsCursorsDefault", "", {}, pointer, 0 },
                        { "-", "mnuOptionsCursorsBar1", "", {} },
                        { "&Arrow", "mnuOptionsCursorArrow", "",
                            { { "&Black", "mnuOptionsCursorsArrowBlack", "", {}, pointer, 1 },
                                { "&White", "mnuOptionsCursorsArrowWhite", "", {}, pointer, 2 } } },
                        { "&3point", "mnuOptionsCursor3point", "",
                            { { "&Black", "mnuOptionsCursors3PointBlack", "", {}, pointer, 3 },
                                { "&White", "mnuOptionsCursors3PointWhite", "", {}, pointer,
                                    4 } } },
                        { "&Trekky", "mnuOptionsCursorTrekky", "",
                            { { "&Black", "mnuOptionsCursorsTrekkyBlack", "", {}, pointer, 5 },
                                { "&White", "mnuOptionsCursorsTrekkyWhite", "", {}, pointer,
                                    6 } } } } },
                { "&BackGrounds", "mnuOptionsBackGround", "",
                    { { "&Default", "mnuOptionsBackGroundDefault", "", {}, background, 0 },
                        { "-", "mnuOptionsBackGroundBar1", "", {} },
                        { "Scene&1", "mnuOptionsBackGroundScene1", "", {}, background, 1 },
                        { "Scene&2", "mnuOptionsBackGroundScene2", "", {}, background, 2 },
                        { "Scene&3", "mnuOptionsBackGroundScene3", "", {}, background, 3 },
                        { "Scene&4", "mnuOptionsBackGroundScene4", "", {}, background, 4 },
                        { "Scene&5", "mnuOptionsBackGroundScene5", "", {}, background, 5 },
                        { "Scene&6", "mnuOptionsBackGroundScene6", "", {}, background, 6 } } },
                { "-", "mnuOptionsBar1", "", {} },
                { "Sa&ve Settings", "mnuOptionsSaveSettings", "", {}, saveSettings },
                { "-", "mnuOptionsBar2", "", {} }, { "Soun&d", "mnuOptionsSound", "", {}, sound },
                { "Show &Kick Path", "mnuOptionsKickPath", "", {}, kickPath },
                { "-", "mnuOptionsBar3", "", {} },
                { "Co&mputer", "mnuOptionsComputer", "",
                    { { "&Easy", "mnuOptionsComputerEasy", "", {}, computerStrength, 0 },
                        { "&Classic", "mnuOptionsComputerClassic", "", {}, computerStrength, 1 },
                        { "&Strong", "mnuOptionsComputerStrong", "", {}, computerStrength,
                            2 } } } } },
        { "&Help", "mnuHelp", "",
            { { "&Contents", "mnuHelpContents", "F1", {}, helpContents },
                { "-", "mnuHelpBar1", "", {} },
                // Each link's number in the browser's table of addresses.
                { "&Laws of the Game", "mnuHelpLink1", "", {}, link, 3 },
                { "Footy &Statistics", "mnuHelpLink2", "", {}, link, 4 },
                { "Foot&ball Clubs", "mnuHelpLink3", "", {}, link, 5 },
                { "&Zorbel's Own Page", "mnuHelpLink4", "", {}, link, 2 },
                { "-", "mnuHelpBar2", "", {} }, { "&About", "mnuHelpAbout", "", {}, helpAbout } } },
    };

    return menu;
}

MainMenu::MainMenu(QMenuBar& bar)
{
    // The bar takes actions as a submenu does, so top-level entries go through the same add.
    for (const MenuEntry& entry : mainMenu())
        add(&bar, entry);
}

// Works depth first. For Strong, add runs for Options on the bar, for Computer on the Options
// menu, then for Strong on the Computer menu, where the action is filed under computerStrength and
// 2.
void MainMenu::add(QWidget* parent, const MenuEntry& entry)
{
    QAction* action = nullptr;
    // The string_view makes this compare the text; two plain char pointers would compare
    // addresses.
    if (std::string_view(entry.caption) == "-") {
        action = new QAction(parent);
        action->setSeparator(true);
    } else if (!entry.entries.empty()) {
        auto* submenu = new QMenu(entry.caption, parent);
        submenu->setObjectName(entry.name);
        for (const MenuEntry& inner : entry.entries)
            add(submenu, inner);
        // A submenu appears in its parent through this action, which lets the closing lines treat
        // all three kinds of entry alike.
        action = submenu->menuAction();
        // Of the table's submenus only Screen names an item, so it is the only one filed here.
        if (entry.item != MenuItem::none)
            m_submenus[entry.item] = submenu;
    } else {
        action = new QAction(entry.caption, parent);
        // Tests the first character, so the shortcut may be empty but not null. "Ctrl+X; Ctrl+Q"
        // becomes two key sequences for one action.
        if (*entry.shortcut)
            action->setShortcuts(QKeySequence::listFromString(entry.shortcut));
        if (entry.item != MenuItem::none)
            m_actions[{ entry.item, entry.number }] = action;
    }
    action->setObjectName(entry.name);
    // Adding an action does not hand over ownership: commands and separators belong to the parent
    // they were made with, and a submenu's action to the submenu.
    parent->addAction(action);
}

// Throws std::out_of_range for a pair the table lacks. The default number 0 finds the pointer
// entry Default, but no screenSize or link entry, as those numbers start at 100 and 2.
QAction* MainMenu::action(MenuItem item, int number) const
{
    return m_actions.at({ item, number });
}

// Throws std::out_of_range for an item that names no submenu, a command's item included.
QMenu* MainMenu::submenu(MenuItem item) const
{
    return m_submenus.at(item);
}

// The map sorts by item, then number, so the result rises by number whatever the table's order:
// the links come as 2, 3, 4, 5 though 2 stands last in the menu. An item with no commands gives an
// empty list.
std::vector<std::pair<int, QAction*>> MainMenu::row(MenuItem item) const
{
    std::vector<std::pair<int, QAction*>> entries;
    for (const auto& [key, action] : m_actions) {
        if (key.first == item)
            entries.emplace_back(key.second, action);
    }
    return entries;
}

} // namespace zorbel
