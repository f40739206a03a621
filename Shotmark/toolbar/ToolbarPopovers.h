#pragma once

#include <functional>

class QFrame;

namespace Shotmark {

// What the window puts in the toolbar's popovers that are not the toolbar's own: each fills the
// popover frame when it opens. A popover left empty has no button.
struct ToolbarPopovers {
    using Fill = std::function<void(QFrame& popover)>;

    Fill projectFiles;
    Fill snapshots;
};

} // namespace Shotmark
