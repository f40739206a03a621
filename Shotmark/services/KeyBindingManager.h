#pragma once

#include "Shotmark/services/KeyBinding.h"

#include "Platform/Signal.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Defaults;
}

namespace Shotmark {

// The application's table of rebindable shortcuts: the default row of every action with the user's
// overrides, stored under "customKeyBindings" at every change. Main thread only.
class KeyBindingManager {
public:
    static constexpr const char* storageKey = "customKeyBindings";

    // The application's table, on the standard user defaults.
    static KeyBindingManager& shared();
    // A table on its own store (tests).
    explicit KeyBindingManager(Platform::Defaults& defaults);
    KeyBindingManager(const KeyBindingManager&) = delete;
    KeyBindingManager& operator=(const KeyBindingManager&) = delete;

    // The 50 actions in the order of the shortcuts pane.
    static const std::vector<KeyBinding>& defaultBindings();

    const std::map<std::string, KeyBinding>& bindings() const { return bindings_; }
    // The current binding; the default row, or a placeholder named after the id, when the table
    // has none.
    KeyBinding binding(const std::string& id) const;
    // Whether a key press (key code and raw modifier flags) is the current shortcut of the action.
    bool matches(std::uint16_t keyCode, std::uint32_t modifiers, const std::string& id) const;

    void setCustom(const std::string& id, std::uint16_t keyCode, std::uint32_t modifiers);
    // Gives the action a shortcut another action has: that one goes back to its default when no other
    // action has it, else is left without a key, so that no two actions share a shortcut.
    void takeShortcut(const std::string& id, std::uint16_t keyCode, std::uint32_t modifiers);
    void resetBinding(const std::string& id);
    void resetAll();

    // What already has this shortcut besides the action being changed: a fixed menu shortcut first
    // (a placeholder binding named after its menu item), else another action.
    std::optional<KeyBinding> conflictingBinding(std::uint16_t keyCode, std::uint32_t modifiers,
                                                 const std::string& excludingID) const;
    bool hasCustomBindings() const;

    // Called after every change of the table.
    Platform::Signal<>& changed() { return changed_; }

private:
    void loadCustom();
    void leaveSharedDefaultsWithoutKey();
    void saveCustom();
    void storeCustom(const std::string& id, std::uint16_t keyCode, std::uint32_t modifiers);
    void giveUpShortcut(const std::string& id);
    const KeyBinding* actionHolding(std::uint16_t keyCode, std::uint32_t modifiers, const std::string& excludingID) const;
    void store(KeyBinding binding);

    Platform::Defaults& defaults_;
    std::map<std::string, KeyBinding> bindings_;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
