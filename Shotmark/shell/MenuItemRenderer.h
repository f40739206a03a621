#pragma once

#include "Shotmark/shell/MenuItem.h"

#include <vector>

class QMenu;

namespace Shotmark {

// Adds menu items to a Qt menu: titles through the localiser, rebindable items with the current
// shortcut of their action, text-editing items offered to the focused text widget first.
class MenuItemRenderer {
public:
    static void add(QMenu& menu, const std::vector<MenuItem>& items);

private:
    static void addOne(QMenu& menu, const MenuItem& item);
};

} // namespace Shotmark
