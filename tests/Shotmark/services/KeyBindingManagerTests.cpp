/*
 * Checks the table of default shortcuts and the manager that lays stored overrides on top of it.
 * Overrides live in a settings store: the manager reads them from there, and setting, taking or
 * resetting a shortcut writes back what differs from the defaults. Several tests build a second
 * manager on the same store to see what survives a restart. Two rules run through the tests: bad
 * entries are dropped one at a time, and no two actions end up sharing keys.
 */
#include "Shotmark/services/KeyBindingManager.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

using Shotmark::KeyBinding;
using Shotmark::KeyBindingManager;
using Bits = KeyBinding::ModifierBits;

namespace {

class KeyBindingManagerTest : public ::testing::Test {
protected:
    // Declared first because the settings file's path is built from it, and because members go in
    // reverse order, so the folder outlives the store.
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};

    // Writes past the manager, so a test can plant malformed values. Call it before building the
    // manager that is to read them.
    void storeOverrides(const nlohmann::json& value) { defaults.set(KeyBindingManager::storageKey, value); }
};

// How the keys read is the Qt side's (KeyCodeTable); here: one action per combination, and no default
// needs the Meta key, which Linux desktops keep for themselves.
TEST(KeyBindingTable, NoTwoRowsShareKeysAndNoneNeedsTheMetaKey) {
    const auto& rows = KeyBindingManager::defaultBindings();
    ASSERT_EQ(rows.size(), 50u);
    // Equal pairs collapse in a set, so its size reaches the row count only if every combination
    // is different.
    std::set<std::pair<int, std::uint32_t>> keys;
    for (const auto& row : rows) {
        EXPECT_FALSE(row.isCustomized()) << row.id;
        EXPECT_EQ(row.defaultModifiers & Bits::control, 0u) << row.id;
        keys.insert({row.defaultKeyCode, row.defaultModifiers});
    }
    EXPECT_EQ(keys.size(), rows.size());
    EXPECT_EQ(rows[23].id, "nav.seekBack1s");
    EXPECT_EQ(rows[23].label, "kb.nav.prevFrame");
    EXPECT_EQ(rows[24].label, "kb.nav.nextFrame");
}

TEST(KeyBindingTable, MenuShortcuts) {
    // H, U, return and function keys have names but no menu key.
    for (std::uint16_t code : {4, 32, 36, 122, 30, 33}) {
        EXPECT_FALSE(KeyBinding::keyEquivalent(code).has_value()) << code;
    }
    // The 0x10000 bit is there to be dropped: the menu shortcut must carry command alone.
    KeyBinding binding{"x",          "x",         KeyBinding::Category::edit, 17, Bits::command | 0x10000,
                       std::nullopt, std::nullopt};
    ASSERT_TRUE(binding.menuShortcut().has_value());
    EXPECT_EQ(binding.menuShortcut()->key.character, 't');
    EXPECT_EQ(binding.menuShortcut()->modifiers, Bits::command);
    // The custom pair wins over the default. Key 4 has no menu key, so the shortcut disappears
    // although the default key 17 has one.
    binding.customKeyCode = 4;
    binding.customModifiers = 0;
    EXPECT_FALSE(binding.menuShortcut().has_value());
}

TEST_F(KeyBindingManagerTest, StartsOnTheDefaultsWithoutStoredOverrides) {
    KeyBindingManager manager(defaults);
    EXPECT_FALSE(manager.hasCustomBindings());
    for (const auto& row : KeyBindingManager::defaultBindings())
        EXPECT_EQ(manager.binding(row.id), row);
    // An unknown id yields a placeholder labelled with the id itself. Its key code 0 also belongs
    // to a real key, so the code alone does not tell that the action is missing.
    const auto unknown = manager.binding("no.such.action");
    EXPECT_EQ(unknown.label, "no.such.action");
    EXPECT_EQ(unknown.keyCode(), 0);
}

TEST_F(KeyBindingManagerTest, RebindingIsStoredMaskedAndRemovedWhenBackToTheDefault) {
    KeyBindingManager manager(defaults);
    int changes = 0;
    auto connection = manager.changed().connect([&] { ++changes; });
    // Caps lock and the function-key flag fall outside the stored bits.
    manager.setCustom("file.openVideo", 31, Bits::shift | Bits::command | 0x10000 | 0x800000);
    // 1179648 is 0x120000, shift and command together; the other two bits are masked off before
    // storing.
    EXPECT_EQ(defaults.value(KeyBindingManager::storageKey),
              (nlohmann::json{{"file.openVideo", {{"keyCode", 31}, {"modifiers", 1179648}}}}));
    EXPECT_TRUE(manager.hasCustomBindings());
    EXPECT_EQ(changes, 1);

    KeyBindingManager reloaded(defaults);
    EXPECT_EQ(reloaded.binding("file.openVideo").keyCode(), 31);
    EXPECT_EQ(reloaded.binding("file.openVideo").modifiers(), Bits::shift | Bits::command);

    // Key 34 with shift and command is this action's default. An override equal to the default is
    // removed, and when none is left the whole storage key goes instead of staying behind as an
    // empty object.
    manager.setCustom("file.openVideo", 34, Bits::shift | Bits::command);
    EXPECT_FALSE(manager.binding("file.openVideo").isCustomized());
    EXPECT_FALSE(defaults.hasStoredValue(KeyBindingManager::storageKey));

    manager.setCustom("nav.setIn", 35, 0);
    manager.setCustom("nav.setOut", 32, 0);
    manager.resetBinding("nav.setIn");
    EXPECT_EQ(defaults.value(KeyBindingManager::storageKey)->size(), 1u);
    manager.resetAll();
    EXPECT_FALSE(manager.hasCustomBindings());
    EXPECT_FALSE(defaults.hasStoredValue(KeyBindingManager::storageKey));
    manager.setCustom("no.such.action", 1, 0);
    EXPECT_FALSE(defaults.hasStoredValue(KeyBindingManager::storageKey));
}

// One bad member used to void every override, and the next recorded shortcut then saved the others away.
TEST_F(KeyBindingManagerTest, StoredOverridesForUnknownIdsOrMalformedAreSkippedOneByOne) {
    const nlohmann::json valid = {"nav.setOut", {{"keyCode", 32}, {"modifiers", 0}}};
    // Unknown id, missing member, wrong type, out of range, fraction, null: each entry fails in
    // its own way. Ranges have to be checked before narrowing: 70000 cut to 16 bits is 4464, and
    // 8589934592, which is 2^33, cut to 32 bits is 0, so both would pass for ordinary values.
    const nlohmann::json bad[] = {
        {"gone.action", {{"keyCode", 1}, {"modifiers", 0}}},
        {"nav.setIn", {{"keyCode", 35}}},
        {"nav.setIn", {{"keyCode", "35"}, {"modifiers", 0}}},
        {"nav.setIn", {{"keyCode", 70000}, {"modifiers", 0}}},
        {"nav.setIn", {{"keyCode", 35}, {"modifiers", -1}}},
        {"nav.setIn", {{"keyCode", 35}, {"modifiers", 8589934592LL}}},
        {"nav.setIn", {{"keyCode", 35.5}, {"modifiers", 0}}},
        {"nav.setIn", {{"keyCode", nullptr}, {"modifiers", 0}}},
        {"nav.setIn", nullptr},
    };
    for (const auto& member : bad) {
        storeOverrides(nlohmann::json::object({member, valid}));
        KeyBindingManager manager(defaults);
        EXPECT_EQ(manager.binding("nav.setOut").keyCode(), 32) << member.dump();
        EXPECT_FALSE(manager.binding("nav.setIn").isCustomized()) << member.dump();
        // Recording another shortcut rewrites the stored value, so the fresh manager on the next
        // line shows whether the good override outlived the rewrite.
        manager.setCustom("nav.stepBack", 0, 0);
        EXPECT_EQ(KeyBindingManager(defaults).binding("nav.setOut").keyCode(), 32) << member.dump();
    }
    // A stored value that is not an object at all reads as no overrides.
    storeOverrides(nlohmann::json::array());
    EXPECT_FALSE(KeyBindingManager(defaults).hasCustomBindings());
}

TEST_F(KeyBindingManagerTest, MatchingIgnoresFlagsOutsideTheFourModifiers) {
    KeyBindingManager manager(defaults);
    EXPECT_TRUE(manager.matches(123, 0x800000 | 0x200000, "nav.stepBack"));
    EXPECT_FALSE(manager.matches(123, Bits::shift, "nav.stepBack"));
    // The placeholder for an unknown id has key code 0, the same as this press, so the id itself
    // has to be rejected.
    EXPECT_FALSE(manager.matches(0, 0, "no.such.action"));
}

TEST_F(KeyBindingManagerTest, ConflictsCountOtherActionsAndFixedMenuShortcuts) {
    KeyBindingManager manager(defaults);
    // The asking action is left out of the search: key 49 is a conflict for nav.setIn but not for
    // transport.playPause, which holds it.
    EXPECT_EQ(manager.conflictingBinding(49, 0, "nav.setIn")->id, "transport.playPause");
    EXPECT_FALSE(manager.conflictingBinding(49, 0, "transport.playPause").has_value());
    EXPECT_FALSE(manager.conflictingBinding(35, 0, "nav.setIn").has_value());
    // ⌘Z is undo: taken, whatever action asks.
    EXPECT_EQ(manager.conflictingBinding(6, Bits::command, "nav.setIn")->id, "menu.undo");
}

// A shortcut taken from another action: that one goes back to its default when that is free, else is
// left without a key, which the stored form keeps and no key press matches.
TEST_F(KeyBindingManagerTest, TakingAShortcutLeavesNoTwoActionsSharingOne) {
    KeyBindingManager manager(defaults);
    // Gives key 35 a holder, so that the next line has an action to move off it.
    manager.setCustom("nav.setOut", 35, 0);
    manager.takeShortcut("nav.setIn", 35, 0);
    EXPECT_EQ(manager.binding("nav.setIn").keyCode(), 35);
    EXPECT_FALSE(manager.binding("nav.setOut").isCustomized()) << "its default was free";

    manager.takeShortcut("transport.loop", 40, 0); // K, the pause's own default
    EXPECT_EQ(manager.binding("transport.loop").keyCode(), 40);
    EXPECT_FALSE(manager.binding("transport.pause").hasKey());
    EXPECT_FALSE(manager.binding("transport.pause").menuShortcut().has_value());
    EXPECT_FALSE(manager.matches(40, 0, "transport.pause"));
    EXPECT_EQ(manager.conflictingBinding(40, 0, "nav.setIn")->id, "transport.loop");
    // nav.setOut is absent because it is back on its default. The pause must be written with
    // noKey, since an absent entry would stand for its default, key 40, which transport.loop now
    // holds.
    EXPECT_EQ(defaults.value(KeyBindingManager::storageKey),
              (nlohmann::json{{"nav.setIn", {{"keyCode", 35}, {"modifiers", 0}}},
                              {"transport.loop", {{"keyCode", 40}, {"modifiers", 0}}},
                              {"transport.pause", {{"keyCode", KeyBinding::noKey}, {"modifiers", 0}}}}));
    KeyBindingManager reloaded(defaults);
    EXPECT_FALSE(reloaded.binding("transport.pause").hasKey());
    EXPECT_EQ(reloaded.binding("transport.loop").keyCode(), 40);
}

// Overrides a rebind once stored on another action's default: the action given the key keeps it, the
// other is read without one; reading writes nothing.
TEST_F(KeyBindingManagerTest, AnOverrideStoredOnAnotherActionsDefaultLeavesThatOneWithoutAKey) {
    const nlohmann::json stored = {{"transport.loop", {{"keyCode", 40}, {"modifiers", 0}}}};
    storeOverrides(stored);
    KeyBindingManager manager(defaults);
    EXPECT_TRUE(manager.matches(40, 0, "transport.loop"));
    EXPECT_FALSE(manager.binding("transport.pause").hasKey());
    EXPECT_TRUE(manager.binding("nav.setIn").hasKey());
    EXPECT_EQ(defaults.value(KeyBindingManager::storageKey), stored);
}

} // namespace
