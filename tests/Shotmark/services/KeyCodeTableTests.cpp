/*
 * Checks the translations between the bindings' key codes and Qt: a binding to a menu key
 * sequence, a key event to a press, and a code with its modifiers to readable text. Command
 * corresponds to Qt's Ctrl, option to Alt and control to Meta.
 */
#include "Shotmark/services/KeyCodeTable.h"

#include "Shotmark/services/KeyBindingManager.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using Shotmark::KeyBindingManager;
using Shotmark::KeyCodeTable;
using Bits = Shotmark::KeyBinding::ModifierBits;

namespace {

TEST(KeyCodeTable, TranslatesAtTheQtBoundary) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    KeyBindingManager manager(defaults);
    EXPECT_EQ(KeyCodeTable::menuSequence(manager.binding("file.openVideo")),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    EXPECT_EQ(KeyCodeTable::menuSequence(manager.binding("view.sectionBar")),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    EXPECT_TRUE(KeyCodeTable::menuSequence(manager.binding("edit.offset")).isEmpty())
        << "⌘D belongs to duplicate: Qt would run neither";
    EXPECT_TRUE(KeyCodeTable::menuSequence(manager.binding("transport.returnToPlayhead")).isEmpty());

    // Qt names the shifted character here, while bindings go by key: Key_Less has to come back as
    // code 43 plus shift, or a binding on shift and comma would not match. The keypad flag is
    // dropped on the way.
    QKeyEvent shiftedComma(QEvent::KeyPress, Qt::Key_Less, Qt::ShiftModifier | Qt::KeypadModifier);
    const auto press = KeyCodeTable::press(shiftedComma);
    ASSERT_TRUE(press.has_value());
    EXPECT_EQ(press->keyCode, 43);
    EXPECT_EQ(press->modifiers, Shotmark::KeyBinding::ModifierBits::shift);
    // The event carries no text, so "g" has to be worked out from the key.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(KeyCodeTable::press(letter)->characters, "g");
    QKeyEvent modifierAlone(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(KeyCodeTable::press(modifierAlone).has_value());
}

// A stored override may hold a code that no key here has; it still reads as a shortcut.
TEST(KeyCodeTable, EveryCodeReadsAsAShortcut) {
    // A code without a name reads as a question mark and its number. The parts come in the order
    // Meta, Ctrl, Alt, Shift, key, however the bits were combined. Code 0 is the A key, not a
    // missing one.
    const struct {
        std::uint16_t keyCode;
        std::uint32_t modifiers;
        QStringList parts;
    } cases[] = {
        {0, Bits::command | Bits::shift, {"Ctrl", "Shift", "A"}},
        {49, 0, {"Space"}},
        {10, 0, {"?10"}},
        {127, 0, {"?127"}},
        {10, Bits::command, {"Ctrl", "?10"}},
        {52, Bits::option | Bits::shift, {"Alt", "Shift", "?52"}},
        {65535,
         Bits::control | Bits::option | Bits::shift | Bits::command,
         {"Meta", "Ctrl", "Alt", "Shift", "?65535"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(KeyCodeTable::text(each.keyCode, each.modifiers), each.parts.join('+')) << each.keyCode;
        EXPECT_EQ(KeyCodeTable::textParts(each.keyCode, each.modifiers), each.parts) << each.keyCode;
    }
}

} // namespace
