#pragma once

#include "Shotmark/shell/MenuItem.h"

#include <vector>

namespace Shotmark {

class FocusedAppActions;

// The menu items that act on the focused document window, built from its command record: each
// item's enabled, shown and checked state follows the record of the moment the items are made,
// and choosing one calls the record of the moment it is chosen (nothing without a document window).
class DocumentMenus {
public:
    explicit DocumentMenus(const FocusedAppActions& focused) : focused_(focused) {}

    // After the File menu's Save item.
    std::vector<MenuItem> fileItems() const;
    // The pasteboard group, then the find, editing and timing items.
    std::vector<MenuItem> editItems() const;
    std::vector<MenuItem> viewItems() const;
    std::vector<MenuItem> toolsItems() const;

private:
    const FocusedAppActions& focused_;
};

} // namespace Shotmark
