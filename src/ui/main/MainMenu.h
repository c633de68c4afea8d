#pragma once

#include <vector>

namespace zorbel {

// One entry of the main window's menu bar: a command, a separator or a submenu.
struct MenuEntry {
    const char* caption; // "-" for a separator
    const char* name; // the action's object name, such as "mnuFileNew"
    const char* shortcut;
    std::vector<MenuEntry> entries; // a submenu's own entries
};

// The menu bar, top to bottom and left to right; the main window builds it from this.
const std::vector<MenuEntry>& mainMenu();

} // namespace zorbel
