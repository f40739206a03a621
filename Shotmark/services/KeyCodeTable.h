#pragma once

#include "Shotmark/services/KeyBinding.h"
#include "Shotmark/services/KeyPress.h"

#include <QKeySequence>
#include <QStringList>

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace Shotmark {

// The one place where stored key codes and modifier bits meet Qt's keys: command plays Ctrl's
// role, control is Meta and option is Alt. Keys are read by their US-layout position.
class KeyCodeTable {
public:
    static int qtKey(std::uint16_t keyCode);
    static std::optional<std::uint16_t> keyCode(int qtKey);

    static std::uint32_t modifierBits(Qt::KeyboardModifiers modifiers);
    static Qt::KeyboardModifiers qtModifiers(std::uint32_t modifierBits);

    // The sequence a menu item carries for a binding; empty without a key equivalent, or when a
    // fixed menu shortcut holds the same keys (Qt would fire neither of two equal shortcuts).
    static QKeySequence menuSequence(const KeyBinding& binding);
    static QKeySequence sequence(std::uint16_t keyCode, std::uint32_t modifierBits);

    // A shortcut in the words the menus show it in ("Ctrl+Shift+E"); a code without a key shows as
    // "?" and its number ("Ctrl+?10").
    static QString text(std::uint16_t keyCode, std::uint32_t modifierBits);
    // Empty for an action without a key.
    static QString text(const KeyBinding& binding);
    // The same words one key at a time: the modifiers in the menus' order, then the key.
    static QStringList textParts(std::uint16_t keyCode, std::uint32_t modifierBits);

    // A key press as the dispatcher and recorder read it; none for keys without a code (modifier
    // keys alone among them).
    static std::optional<KeyPress> press(const QKeyEvent& event);
};

} // namespace Shotmark
