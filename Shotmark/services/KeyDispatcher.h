#pragma once

#include "Shotmark/services/KeyPress.h"

#include <set>
#include <string>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class KeyBindingManager;
class KeyDispatchTarget;

// Runs a document window's keyboard commands before menus and views see the keys: a few fixed keys
// and the rebindable shortcuts, in a fixed order, leaving keys to focused text.
class KeyDispatcher {
public:
    // Fixed keys, in the stored key codes.
    static constexpr std::uint16_t deleteKey = 51;
    static constexpr std::uint16_t escapeKey = 53;
    static constexpr std::uint16_t homeKey = 115;
    static constexpr std::uint16_t forwardDeleteKey = 117;
    static constexpr std::uint16_t endKey = 119;

    KeyDispatcher(KeyDispatchTarget& target, const KeyBindingManager& bindings, Platform::Defaults& defaults);

    // True when the press was used (consumed), false to hand it on.
    bool handleKeyDown(const KeyPress& press);
    // A key-up is swallowed only when its press was consumed, so that views never see half a key.
    bool handleKeyUp(std::uint16_t keyCode);

private:
    bool dispatch(const KeyPress& press);
    bool handleBeforeTextFocus(const KeyPress& press);
    bool handleEscape(const KeyPress& press);
    bool handleFindKeys(const KeyPress& press);
    bool handleSwitches(const KeyPress& press);
    bool handleSelectionEdits(const KeyPress& press);
    bool handleBindingTable(const KeyPress& press);
    bool handleFixedKeys(const KeyPress& press);
    bool handleNudges(const KeyPress& press);

    bool matches(const KeyPress& press, const std::string& id) const;
    void toggleAITools();
    void frameStep(int frames);
    double endLimit() const;

    KeyDispatchTarget& target_;
    const KeyBindingManager& bindings_;
    Platform::Defaults& defaults_;
    std::set<std::uint16_t> consumedKeys_;
};

} // namespace Shotmark
