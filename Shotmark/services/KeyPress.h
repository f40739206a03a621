#pragma once

#include <cstdint>
#include <string>

namespace Shotmark {

// One key-down as the dispatcher sees it: the stored key code, the raw modifier bits, the
// characters the key types without modifiers (lower case), and where it happened.
struct KeyPress {
    std::uint16_t keyCode = 0;
    std::uint32_t modifiers = 0;
    std::string characters;
    // Whether the press belongs to the dispatcher's own window.
    bool inOwnWindow = true;
    // Whether a text field or subtitle line editor has the keyboard focus.
    bool textFocus = false;
};

} // namespace Shotmark
