#pragma once

#include "Shotmark/shell/MenuItem.h"

#include <vector>

class QMenu;
class QString;

namespace Shotmark {

// Adds menu items to a Qt menu: titles through the localiser, rebindable items with the current
// shortcut of their action, text-editing items offered to the focused text widget first.
class MenuItemRenderer {
public:
    static void add(QMenu& menu, const std::vector<MenuItem>& items);
    // Sets the enabled and checked states of the items `add` made in `menu` from newer items of the
    // same list, without making any of them again.
    static void refreshStates(QMenu& menu, const std::vector<MenuItem>& items);
    // The object name of an item's action (and of a submenu).
    static QString nameOf(const MenuItem& item);

private:
    static void addOne(QMenu& menu, const MenuItem& item);
};

} // namespace Shotmark
