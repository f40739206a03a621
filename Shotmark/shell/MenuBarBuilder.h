#pragma once

#include "Shotmark/shell/MenuCommands.h"

class QMenu;
class QMenuBar;

namespace Shotmark {

// Builds the menu bar of every window (document, welcome, settings) from that window's commands,
// with the program's own Help menu last.
class MenuBarBuilder {
public:
    static void build(QMenuBar& bar, const MenuCommands& commands);

private:
    static void addFileMenu(QMenuBar& bar, const MenuCommands& commands);
    static void addEditMenu(QMenuBar& bar, const MenuCommands& commands);
    static void addUndoItems(QMenu& edit, const MenuCommands& commands);
    static void addHelpMenu(QMenuBar& bar, const MenuCommands& commands);
};

} // namespace Shotmark
