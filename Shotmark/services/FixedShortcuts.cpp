/*
 * Keeps the menu shortcuts as rows of key code, modifier bits and title key, and finds the row for
 * a key press by searching them in order. The rows sit in a function-local static, built on the
 * first call and constant from then on, so the pointer a lookup returns stays good for the rest of
 * the run.
 */
#include "Shotmark/services/FixedShortcuts.h"

#include "Shotmark/services/KeyBinding.h"

namespace Shotmark {

const std::vector<FixedShortcut>& fixedShortcuts() {
    constexpr std::uint32_t cmd = KeyBinding::ModifierBits::command;
    constexpr std::uint32_t shiftCmd = cmd | KeyBinding::ModifierBits::shift;
    constexpr std::uint32_t optionCmd = cmd | KeyBinding::ModifierBits::option;
    static const std::vector<FixedShortcut> shortcuts = {
        {45, cmd, "menu.newProject"},
        {31, cmd, "menu.openProject"},
        {1, cmd, "menu.save"},
        {1, shiftCmd, "menu.saveAs"},
        {13, cmd, "menu.close"},
        {12, cmd, "menu.quit"},
        {6, cmd, "menu.undo"},
        {6, shiftCmd, "menu.redo"},
        {7, cmd, "menu.cut"},
        {8, cmd, "menu.copy"},
        {9, cmd, "menu.paste"},
        {8, shiftCmd, "menu.copyText"},
        {9, shiftCmd, "menu.pasteText"},
        {0, cmd, "menu.selectAll"},
        {3, cmd, "menu.find"},
        {3, optionCmd, "menu.findAndReplace"},
        {5, cmd, "menu.findNext"},
        {5, shiftCmd, "menu.findPrevious"},
        {2, cmd, "menu.duplicateSubtitle"},
        {15, shiftCmd, "menu.aiReview"},
        {17, shiftCmd, "menu.aiTranslate"},
        {12, shiftCmd, "menu.generateQC"},
        {40, shiftCmd, "menu.keyboardShortcuts"},
        {43, cmd, "menu.settings"},
    };
    return shortcuts;
}

const FixedShortcut* fixedShortcut(std::uint16_t keyCode, std::uint32_t modifiers) {
    // Rows are compared for equality, so flags outside the four modifier bits must go first:
    // 0x100100 becomes 0x100000 and still finds a command row.
    modifiers &= KeyBinding::ModifierBits::mask;
    for (const auto& shortcut : fixedShortcuts()) {
        if (shortcut.keyCode == keyCode && shortcut.modifiers == modifiers) return &shortcut;
    }
    // Null means the keys are free of fixed shortcuts.
    return nullptr;
}

} // namespace Shotmark
