#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Shotmark {

// The menu shortcuts that cannot be rebound, in the stored key codes and modifier bits. They win
// over a rebindable shortcut on the same keys, and the shortcut recorder counts them as taken.
struct FixedShortcut {
    std::uint16_t keyCode = 0;
    std::uint32_t modifiers = 0;
    // The menu item's title key.
    std::string titleKey;
};

const std::vector<FixedShortcut>& fixedShortcuts();
const FixedShortcut* fixedShortcut(std::uint16_t keyCode, std::uint32_t modifiers);

} // namespace Shotmark
