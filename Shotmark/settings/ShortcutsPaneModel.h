#pragma once

#include "Shotmark/services/KeyBinding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class KeyBindingManager;

// What the keyboard-shortcuts pane shows and does, over the shared shortcut table: the rows by
// category or by search, which row records, and the clash waiting for the user's answer.
class ShortcutsPaneModel {
public:
    struct Conflict {
        std::string actionID;
        std::uint16_t keyCode = 0;
        std::uint32_t modifiers = 0;
        KeyBinding conflictingBinding;
        // A fixed menu shortcut cannot be taken over: the user may only cancel.
        bool replaceable = true;
    };

    explicit ShortcutsPaneModel(KeyBindingManager& manager) : manager_(manager) {}

    std::vector<KeyBinding> bindingsInCategory(KeyBinding::Category category) const;
    // The rows whose shown name holds the search text, ignoring case.
    std::vector<KeyBinding> filteredBindings(const std::string& searchText) const;

    const std::optional<std::string>& recordingActionID() const { return recording_; }
    const std::optional<Conflict>& conflict() const { return conflict_; }

    void startRecording(const std::string& actionID);
    void stopRecording();
    // A recorded key: stored when free, else held as the conflict to answer.
    void handleRecordedKey(const std::string& actionID, std::uint16_t keyCode, std::uint32_t modifiers);
    // The recorder's clear: the action's default shortcut again, held as a conflict when another
    // action has it now.
    void clearBinding(const std::string& actionID);
    // The user's answer to the held conflict: the action takes the key; the other action goes back to
    // its default, or is left without a key when that is taken too.
    void replaceConflict();
    void cancelConflict();

private:
    KeyBindingManager& manager_;
    std::optional<std::string> recording_;
    std::optional<Conflict> conflict_;
};

} // namespace Shotmark
