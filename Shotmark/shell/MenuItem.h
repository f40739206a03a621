#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Shotmark {

// One entry of a menu as plain data: what the Qt menu bar shows and runs. States are taken when
// the item is made; `trigger` reads the focused window's record when it runs.
struct MenuItem {
    enum class Kind { action, toggle, separator, submenu };
    struct Shortcut {
        std::uint16_t keyCode = 0;
        std::uint32_t modifiers = 0;
    };

    Kind kind = Kind::action;
    std::string titleKey;
    // A title shown as it stands, where there is no key (colour names).
    std::string plainTitle;
    // The rebindable action whose current shortcut the item carries.
    std::string bindingID;
    std::optional<Shortcut> fixedShortcut;
    // A text-editing slot ("cut", "copy", "paste", "del", "selectAll") offered to the focused text
    // widget before `trigger` runs.
    std::string standardAction;
    bool enabled = true;
    // False when the focused window has no such command: the item is left out.
    bool offered = true;
    bool checked = false;
    std::function<void()> trigger;
    std::vector<MenuItem> children;

    static MenuItem make(Kind kind, std::string titleKey = {}) {
        MenuItem item;
        item.kind = kind;
        item.titleKey = std::move(titleKey);
        return item;
    }
    static MenuItem separator() { return make(Kind::separator); }
};

} // namespace Shotmark
