/*
 * Builds the table of rebindable shortcuts from the default rows, lays the stored overrides over
 * it, and writes the overrides back after an edit. Edits go through store(), which replaces a
 * binding and emits the signal only when something differs; loading writes into the table directly
 * and emits nothing. An override is a key code and modifiers set or cleared together, and an
 * action deliberately left without a key is an override too, with noKey and no modifiers. Searches
 * compare modifiers exactly, so incoming bits are masked before they reach them.
 */
#include "Shotmark/services/KeyBindingManager.h"

#include "Shotmark/services/FixedShortcuts.h"

#include "Platform/Defaults.h"
#include "Platform/Localizer.h"

#include <limits>

namespace Shotmark {

namespace {

using Category = KeyBinding::Category;
constexpr std::uint32_t shift = KeyBinding::ModifierBits::shift;
constexpr std::uint32_t option = KeyBinding::ModifierBits::option;
constexpr std::uint32_t command = KeyBinding::ModifierBits::command;

// A row of the compile-time table. It carries the key of the label, because the text itself can
// only be looked up at run time.
struct DefaultRow {
    const char* id;
    const char* labelKey;
    Category category;
    std::uint16_t keyCode;
    std::uint32_t modifiers;
};

using Override = std::pair<std::uint16_t, std::uint32_t>;

// One stored override, or none when it is malformed (a missing or non-integer member, a key code
// outside 16 bits, modifiers outside 32 bits).
std::optional<Override> decodeOverride(const nlohmann::json& member) {
    if (!member.is_object()) return std::nullopt;
    const auto keyCode = member.find("keyCode");
    const auto modifiers = member.find("modifiers");
    if (keyCode == member.end() || modifiers == member.end()) return std::nullopt;
    // Checked before reading, so a string, a boolean or a fraction such as 8.5 counts as
    // malformed.
    if (!keyCode->is_number_integer() || !modifiers->is_number_integer()) return std::nullopt;
    // Read wide and range-checked before narrowing: 65536 cut to 16 bits would become 0, the key
    // in the position of A. 65535 passes, as it must, because it is noKey, the stored form of an
    // action without a key.
    const auto key = keyCode->get<long long>();
    const auto bits = modifiers->get<long long>();
    if (key < 0 || key > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return Override{static_cast<std::uint16_t>(key), static_cast<std::uint32_t>(bits)};
}

// A malformed member is skipped on its own: the others still apply, so that the next save does not
// drop them with it.
std::map<std::string, Override> decodeOverrides(const nlohmann::json& stored) {
    std::map<std::string, Override> overrides;
    if (!stored.is_object()) return overrides;
    for (const auto& [id, member] : stored.items()) {
        if (const auto custom = decodeOverride(member)) overrides[id] = *custom;
    }
    return overrides;
}

} // namespace

const std::vector<KeyBinding>& KeyBindingManager::defaultBindings() {
    // Built once, on the first call, so the labels keep the text the localizer gave at that
    // moment.
    static const std::vector<KeyBinding> rows = [] {
        static constexpr DefaultRow table[] = {
            {"file.openVideo", "kb.file.openVideo", Category::file, 34, shift | command},
            {"file.exportSRT", "kb.file.exportSRT", Category::file, 14, shift | command},
            {"edit.addSubtitle", "kb.edit.addSubtitle", Category::edit, 17, command},
            {"edit.fixCPS", "kb.edit.fixCPS", Category::edit, 40, command},
            {"edit.offset", "kb.edit.offset", Category::edit, 2, command},
            {"edit.merge", "kb.edit.merge", Category::edit, 46, shift | command},
            {"view.editMode", "kb.view.editMode", Category::view, 14, command},
            {"view.autoFollow", "kb.view.autoFollow", Category::view, 3, shift | command},
            {"view.minimap", "kb.view.minimap", Category::view, 46, option | command},
            {"view.sectionBar", "kb.view.sectionBar", Category::view, 11, option | command},
            {"transport.playPause", "kb.transport.playPause", Category::transport, 49, 0},
            {"transport.rewind", "kb.transport.rewind", Category::transport, 38, 0},
            {"transport.pause", "kb.transport.pause", Category::transport, 40, 0},
            {"transport.loop", "kb.transport.loop", Category::transport, 37, 0},
            {"transport.returnToPlayhead", "kb.transport.returnToPlayhead", Category::transport, 36, 0},
            {"transport.setLoopIn", "kb.transport.setLoopIn", Category::transport, 33, 0},
            {"transport.setLoopOut", "kb.transport.setLoopOut", Category::transport, 30, 0},
            {"transport.seekOnSelect", "kb.transport.seekOnSelect", Category::transport, 3, 0},
            {"transport.clearSelection", "kb.transport.clearSelection", Category::transport, 53, 0},
            {"nav.setIn", "kb.nav.setIn", Category::navigation, 34, 0},
            {"nav.setOut", "kb.nav.setOut", Category::navigation, 31, 0},
            {"nav.stepBack", "kb.nav.stepBack", Category::navigation, 123, 0},
            {"nav.stepForward", "kb.nav.stepForward", Category::navigation, 124, 0},
            {"nav.seekBack1s", "kb.nav.prevFrame", Category::navigation, 123, shift},
            {"nav.seekForward1s", "kb.nav.nextFrame", Category::navigation, 124, shift},
            {"nav.prevSubtitle", "kb.nav.prevSubtitle", Category::navigation, 123, option},
            {"nav.nextSubtitle", "kb.nav.nextSubtitle", Category::navigation, 124, option},
            {"nav.prevIssue", "kb.nav.prevIssue", Category::navigation, 123, option | shift},
            {"nav.nextIssue", "kb.nav.nextIssue", Category::navigation, 124, option | shift},
            // Linux desktops keep the Meta (Super) key for themselves: the cut-safety and cut
            // navigation take Ctrl+Up/Down and Ctrl+Shift+Up/Down, which no other binding uses.
            {"nav.prevCutSafety", "kb.nav.prevCutSafety", Category::navigation, 126, command},
            {"nav.nextCutSafety", "kb.nav.nextCutSafety", Category::navigation, 125, command},
            {"nav.prevCutPoint", "kb.nav.prevCutPoint", Category::navigation, 126, command | shift},
            {"nav.nextCutPoint", "kb.nav.nextCutPoint", Category::navigation, 125, command | shift},
            {"timeline.zoomOut", "kb.timeline.zoomOut", Category::timeline, 13, 0},
            {"timeline.zoomIn", "kb.timeline.zoomIn", Category::timeline, 14, 0},
            {"timeline.nudgeBackFrame", "kb.timeline.nudgeBackFrame", Category::timeline, 43, 0},
            {"timeline.nudgeBackSec", "kb.timeline.nudgeBackSec", Category::timeline, 43, shift},
            {"timeline.nudgeForwardFrame", "kb.timeline.nudgeForwardFrame", Category::timeline, 47, 0},
            {"timeline.nudgeForwardSec", "kb.timeline.nudgeForwardSec", Category::timeline, 47, shift},
            {"timeline.cascade", "kb.timeline.cascade", Category::timeline, 8, 0},
            {"timeline.snapCuts", "kb.timeline.snapCuts", Category::timeline, 1, 0},
            {"timeline.ataaLock", "kb.timeline.ataaLock", Category::timeline, 45, 0},
            {"timeline.addCut", "kb.timeline.addCut", Category::timeline, 46, 0},
            {"timeline.removeCut", "kb.timeline.removeCut", Category::timeline, 46, shift},
            {"sme.cycleKind", "kb.sme.cycleKind", Category::sme, 40, option},
            {"sme.alignLeft", "kb.sme.alignLeft", Category::sme, 123, option | command},
            {"sme.alignCenter", "kb.sme.alignCenter", Category::sme, 8, option | command},
            {"sme.alignRight", "kb.sme.alignRight", Category::sme, 124, option | command},
            {"sme.vPositionUp", "kb.sme.vPositionUp", Category::sme, 126, option | command},
            {"sme.vPositionDown", "kb.sme.vPositionDown", Category::sme, 125, option | command},
        };
        std::vector<KeyBinding> bindings;
        for (const auto& row : table) {
            // The two empty members are the overrides: a row from here counts as uncustomised, and
            // resetAll relies on that when it stores these rows back.
            bindings.push_back(KeyBinding{row.id, Platform::Localizer::text(row.labelKey), row.category,
                                          row.keyCode, row.modifiers, std::nullopt, std::nullopt});
        }
        return bindings;
    }();
    return rows;
}

KeyBindingManager& KeyBindingManager::shared() {
    static KeyBindingManager manager(Platform::Defaults::standard());
    return manager;
}

KeyBindingManager::KeyBindingManager(Platform::Defaults& defaults) : defaults_(defaults) {
    // The default rows must be in place before loading, because loadCustom skips every id it does
    // not find in the table.
    for (const auto& row : defaultBindings())
        bindings_[row.id] = row;
    loadCustom();
}

KeyBinding KeyBindingManager::binding(const std::string& id) const {
    if (const auto found = bindings_.find(id); found != bindings_.end()) return found->second;
    for (const auto& row : defaultBindings()) {
        if (row.id == id) return row;
    }
    // Callers get a usable value even for an unknown id, with the id serving as its label.
    return KeyBinding{id, id, Category::transport, 0, 0, std::nullopt, std::nullopt};
}

// Only the press is masked, so raw flags may be passed in. The modifiers must then agree exactly:
// with the defaults, key 43 with shift is timeline.nudgeBackSec and does not also match
// timeline.nudgeBackFrame, which is 43 with none. An unknown id matches nothing.
bool KeyBindingManager::matches(std::uint16_t keyCode, std::uint32_t modifiers, const std::string& id) const {
    const auto found = bindings_.find(id);
    if (found == bindings_.end()) return false;
    return keyCode == found->second.keyCode() &&
           (modifiers & KeyBinding::ModifierBits::mask) == found->second.modifiers();
}

// Does not look for another holder of the keys; takeShortcut is the one that keeps shortcuts
// unique.
void KeyBindingManager::setCustom(const std::string& id, std::uint16_t keyCode, std::uint32_t modifiers) {
    // storeCustom reads the binding with at(), which throws on an unknown id, so such ids stop
    // here.
    if (!bindings_.contains(id)) return;
    storeCustom(id, keyCode, modifiers);
    saveCustom();
}

// Example with the defaults: edit.merge takes key 2 with command from edit.offset. That shortcut
// is edit.offset's own default, now held by edit.merge, so edit.offset ends up with noKey. Had
// edit.offset held a custom shortcut instead, with its default free, it would return to the
// default.
void KeyBindingManager::takeShortcut(const std::string& id, std::uint16_t keyCode, std::uint32_t modifiers) {
    if (!bindings_.contains(id)) return;
    modifiers &= KeyBinding::ModifierBits::mask;
    const KeyBinding* holder = actionHolding(keyCode, modifiers, id);
    // The id is copied because holder points into the table, where the steps below overwrite the
    // binding it refers to.
    const std::optional<std::string> displaced = holder != nullptr ? std::optional(holder->id) : std::nullopt;
    // The new holder is stored first: giveUpShortcut looks for who has the displaced action's
    // default, and must already see these keys as taken. In the reverse order it could hand back
    // the very shortcut being taken.
    storeCustom(id, keyCode, modifiers);
    if (displaced) giveUpShortcut(*displaced);
    // One save after both changes, so that the stored overrides do not show the shortcut on two
    // actions in between.
    saveCustom();
}

// Recording an action's own default leaves it uncustomised.
void KeyBindingManager::storeCustom(const std::string& id, std::uint16_t keyCode, std::uint32_t modifiers) {
    // Works on a copy, so that store() can compare it with the table's binding and tell whether
    // anything changed.
    KeyBinding binding = bindings_.at(id);
    modifiers &= KeyBinding::ModifierBits::mask;
    // Clearing the override instead of recording the same keys keeps isCustomized() false and the
    // entry out of the stored object.
    if (keyCode == binding.defaultKeyCode && modifiers == binding.defaultModifiers) {
        binding.customKeyCode.reset();
        binding.customModifiers.reset();
    } else {
        binding.customKeyCode = keyCode;
        binding.customModifiers = modifiers;
    }
    store(std::move(binding));
}

// Expects the action that displaced this one to be stored already. When the default is free,
// passing it to storeCustom clears the override; otherwise noKey is recorded as one. The caller
// saves.
void KeyBindingManager::giveUpShortcut(const std::string& id) {
    const KeyBinding& binding = bindings_.at(id);
    if (actionHolding(binding.defaultKeyCode, binding.defaultModifiers, id) != nullptr)
        storeCustom(id, KeyBinding::noKey, 0);
    else
        storeCustom(id, binding.defaultKeyCode, binding.defaultModifiers);
}

void KeyBindingManager::resetBinding(const std::string& id) {
    const auto found = bindings_.find(id);
    if (found == bindings_.end()) return;
    KeyBinding binding = found->second;
    binding.customKeyCode.reset();
    binding.customModifiers.reset();
    // Emits only if there was an override to clear; the save below then writes the remaining ones.
    store(std::move(binding));
    saveCustom();
}

// store() emits once for each row that differs, so a listener can run while later rows still have
// their overrides and the stored object still exists.
void KeyBindingManager::resetAll() {
    for (const auto& row : defaultBindings())
        store(row);
    // No override is left at this point, so the entry is removed outright, the same result
    // saveCustom gives for an empty set.
    defaults_.remove(storageKey);
}

std::optional<KeyBinding> KeyBindingManager::conflictingBinding(std::uint16_t keyCode,
                                                                std::uint32_t modifiers,
                                                                const std::string& excludingID) const {
    modifiers &= KeyBinding::ModifierBits::mask;
    // excludingID plays no part here: a fixed shortcut is reported even when the action being
    // changed has those keys itself. Key 2 with command gives menu.duplicateSubtitle, although
    // edit.offset has it by default.
    if (const FixedShortcut* fixed = fixedShortcut(keyCode, modifiers)) {
        // The title key stands in as the id, and the category is edit for every fixed item,
        // menu.save included, so neither should be used to find an action.
        return KeyBinding{fixed->titleKey, Platform::Localizer::text(fixed->titleKey),
                          Category::edit,  keyCode,
                          modifiers,       std::nullopt,
                          std::nullopt};
    }
    if (const KeyBinding* holder = actionHolding(keyCode, modifiers, excludingID)) return *holder;
    return std::nullopt;
}

// Returns the first holder in id order, comparing modifiers as given, so callers pass masked bits.
// The pointer leads into bindings_; entries are never erased, so it stays valid, but a later
// store() can change what it shows.
const KeyBinding* KeyBindingManager::actionHolding(std::uint16_t keyCode, std::uint32_t modifiers,
                                                   const std::string& excludingID) const {
    for (const auto& [id, binding] : bindings_) {
        if (id != excludingID && binding.keyCode() == keyCode && binding.modifiers() == modifiers)
            return &binding;
    }
    return nullptr;
}

bool KeyBindingManager::hasCustomBindings() const {
    for (const auto& [id, binding] : bindings_) {
        if (binding.isCustomized()) return true;
    }
    return false;
}

// Emits before the caller saves, so a listener sees the new table while the defaults may still
// hold the old overrides. During takeShortcut the first signal comes when both actions have the
// shortcut, and the second once the displaced one has given it up.
void KeyBindingManager::store(KeyBinding binding) {
    auto& slot = bindings_[binding.id];
    // Compares the whole binding, overrides included, so setting the same shortcut again stays
    // silent.
    if (slot == binding) return;
    slot = std::move(binding);
    changed_.emit();
}

void KeyBindingManager::loadCustom() {
    const auto stored = defaults_.value(storageKey);
    if (!stored) return;
    for (const auto& [id, custom] : decodeOverrides(*stored)) {
        const auto found = bindings_.find(id);
        // An override for an id that has no default row is ignored, and since saving writes only
        // what is in the table, the next save leaves it out.
        if (found == bindings_.end()) continue;
        found->second.customKeyCode = custom.first;
        found->second.customModifiers = custom.second;
    }
    // Runs after the loop because it has to see every override to tell who was given a key.
    leaveSharedDefaultsWithoutKey();
}

// A rebind could once leave an action on its default key while another action was given that key:
// the action the user gave it keeps it, as the shortcuts pane now does.
void KeyBindingManager::leaveSharedDefaultsWithoutKey() {
    // For example, if edit.merge is customised to key 2 with command while edit.offset still has
    // it as its default, edit.offset gets noKey. When neither of two actions is customised, both
    // keep their keys. The result lives in memory until the next save.
    for (auto& [id, binding] : bindings_) {
        if (binding.isCustomized()) continue;
        const KeyBinding* holder = actionHolding(binding.keyCode(), binding.modifiers(), id);
        if (holder == nullptr || !holder->isCustomized()) continue;
        binding.customKeyCode = KeyBinding::noKey;
        binding.customModifiers = 0;
    }
}

// Rebuilds the whole stored object from the table, so an override that was cleared disappears
// without a separate step.
void KeyBindingManager::saveCustom() {
    nlohmann::json overrides = nlohmann::json::object();
    for (const auto& [id, binding] : bindings_) {
        if (!binding.isCustomized()) continue;
        // Both members are written, because decodeOverride rejects an entry lacking either. An
        // action without a key is saved as 65535 with modifiers 0 and loads back the same way.
        overrides[id] = {{"keyCode", binding.keyCode()}, {"modifiers", binding.modifiers()}};
    }
    // With no overrides the entry is removed, so the store looks as it did before any customising.
    if (overrides.empty()) {
        defaults_.remove(storageKey);
    } else {
        defaults_.set(storageKey, std::move(overrides));
    }
}

} // namespace Shotmark
