/*
 * Runs the recording dialogue of the shortcuts pane on top of the shared KeyBindingManager. Rows
 * are picked and ordered by the default table, but each is then fetched from the manager, so it
 * carries the current key. A recorded key goes through handleRecordedKey, which either stores it
 * and ends recording, or holds a Conflict that replaceConflict or cancelConflict settles later.
 */
#include "Shotmark/settings/ShortcutsPaneModel.h"

#include "Shotmark/services/FixedShortcuts.h"
#include "Shotmark/services/KeyBindingManager.h"

#include "Platform/Text.h"

#include <utility>

namespace Shotmark {

std::vector<KeyBinding> ShortcutsPaneModel::bindingsInCategory(KeyBinding::Category category) const {
    std::vector<KeyBinding> rows;
    for (const auto& row : KeyBindingManager::defaultBindings()) {
        if (row.category == category) rows.push_back(manager_.binding(row.id));
    }
    return rows;
}

std::vector<KeyBinding> ShortcutsPaneModel::filteredBindings(const std::string& searchText) const {
    const std::string needle = Platform::Text::lower(searchText);
    std::vector<KeyBinding> rows;
    for (const auto& row : KeyBindingManager::defaultBindings()) {
        // The default row's label is searched. An empty search text is found at position 0 of any
        // label, so it lists every row.
        if (Platform::Text::lower(row.label).find(needle) != std::string::npos) {
            rows.push_back(manager_.binding(row.id));
        }
    }
    return rows;
}

void ShortcutsPaneModel::startRecording(const std::string& actionID) {
    recording_ = actionID;
    conflict_.reset();
}

void ShortcutsPaneModel::stopRecording() {
    recording_.reset();
    conflict_.reset();
}

void ShortcutsPaneModel::handleRecordedKey(const std::string& actionID, std::uint16_t keyCode,
                                           std::uint32_t modifiers) {
    const auto taken = manager_.conflictingBinding(keyCode, modifiers, actionID);
    if (!taken) {
        manager_.setCustom(actionID, keyCode, modifiers);
        recording_.reset();
        return;
    }
    const bool fixed = fixedShortcut(keyCode, modifiers) != nullptr;
    // Recording stays on while the conflict waits. The modifiers are masked here, whereas the
    // lookup above received them as they came.
    conflict_ = Conflict{actionID, keyCode, modifiers & KeyBinding::ModifierBits::mask, *taken, !fixed};
}

// The default may have gone to another action since: then it is a clash like any recorded key.
void ShortcutsPaneModel::clearBinding(const std::string& actionID) {
    const KeyBinding binding = manager_.binding(actionID);
    handleRecordedKey(actionID, binding.defaultKeyCode, binding.defaultModifiers);
}

void ShortcutsPaneModel::replaceConflict() {
    if (!conflict_ || !conflict_->replaceable) return;
    // Emptying conflict_ before the manager changes means that code reacting to the change finds
    // no question still open; the local copy keeps the answer's data alive.
    const Conflict answered = *std::exchange(conflict_, std::nullopt);
    manager_.takeShortcut(answered.actionID, answered.keyCode, answered.modifiers);
    recording_.reset();
}

void ShortcutsPaneModel::cancelConflict() {
    conflict_.reset();
    recording_.reset();
}

} // namespace Shotmark
