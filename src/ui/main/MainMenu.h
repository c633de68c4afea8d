#pragma once

#include <map>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace zorbel {

// What the game does with a menu entry, for the entries it reaches. The entries of one row that
// differ only by a number (a size, a pointer, a scene, a link) share an item, and the entry's
// number tells them apart.
enum class MenuItem {
    none, // a separator, or an entry or submenu the game does not reach
    fileNew,
    fileRecords,
    fileStatistics,
    fileHighScores,
    fileReplays,
    fileExit,
    screen, // the Screen submenu, which offers the sizes that fit as it opens
    screenSize, // the number: the size in percent
    pointer, // the number: 0 for the desktop's own, 1 to 6 for the game's
    background, // the number: 0 for Default, 1 to 6 for Scene1 to Scene6
    saveSettings,
    sound,
    kickPath,
    computerStrength, // the number: the strength's code, 0 Easy, 1 Classic, 2 Strong
    helpContents,
    link, // the number: the link number in the browser's table of addresses
    helpAbout,
};

// One entry of the main window's menu bar: a command, a separator or a submenu.
struct MenuEntry {
    // "-" for a separator; "&" marks the letter that opens the submenu or runs the entry from the
    // keyboard, one within each menu.
    const char* caption;
    const char* name; // the action's object name, such as "mnuFileNew"
    const char* shortcut; // "; " between two keys that do the same, the menu showing the first
    std::vector<MenuEntry> entries; // a submenu's own entries
    MenuItem item = MenuItem::none;
    int number = 0;
};

// The menu bar, top to bottom and left to right; the main window builds it from this.
const std::vector<MenuEntry>& mainMenu();

// The menu bar built from the table, with its entries found by what they do.
class MainMenu {
public:
    explicit MainMenu(QMenuBar& bar);

    // The entry of that item and number.
    QAction* action(MenuItem item, int number = 0) const;
    // A submenu, by its item.
    QMenu* submenu(MenuItem item) const;
    // Every entry of a row with its number, by number.
    std::vector<std::pair<int, QAction*>> row(MenuItem item) const;

private:
    void add(QWidget* parent, const MenuEntry& entry);

    std::map<std::pair<MenuItem, int>, QAction*> m_actions;
    std::map<MenuItem, QMenu*> m_submenus;
};

} // namespace zorbel
