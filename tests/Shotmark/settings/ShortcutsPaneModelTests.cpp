/*
 * Checks the model behind the shortcuts pane: which bindings it lists, and how a recorded key
 * travels from startRecording() through handleRecordedKey() to the binding manager. A free key is
 * stored at once, while a clash is held in the model until it is replaced or cancelled. Results
 * are read back from the manager, which shows what was really stored. The last test covers the
 * choice of the settings pane and its change signal.
 */
#include "Shotmark/settings/ShortcutsPaneModel.h"

#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/settings/SettingsNavigation.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Shotmark::KeyBinding;
using Shotmark::KeyBindingManager;
using Shotmark::SettingsNavigation;
using Shotmark::ShortcutsPaneModel;
using Bits = KeyBinding::ModifierBits;

namespace {

class ShortcutsPaneModelTest : public ::testing::Test {
protected:
    // Built from top to bottom, as the later members depend on the earlier ones: the file lies in
    // the folder, the manager uses the defaults and the model uses the manager.
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    KeyBindingManager manager{defaults};
    ShortcutsPaneModel model{manager};

    // Reduces bindings to their ids, so that one comparison covers both the selection and its
    // order.
    static std::vector<std::string> ids(const std::vector<KeyBinding>& bindings) {
        std::vector<std::string> found;
        for (const auto& binding : bindings)
            found.push_back(binding.id);
        return found;
    }
};

TEST_F(ShortcutsPaneModelTest, RowsByCategoryAndByCaseInsensitiveSearchOfTheShownNames) {
    EXPECT_EQ(ids(model.bindingsInCategory(KeyBinding::Category::file)),
              (std::vector<std::string>{"file.openVideo", "file.exportSRT"}));
    EXPECT_EQ(model.bindingsInCategory(KeyBinding::Category::navigation).size(), 14u);
    // Untranslated labels are the keys themselves here.
    EXPECT_EQ(ids(model.filteredBindings("KB.SME.ALIGN")),
              (std::vector<std::string>{"sme.alignLeft", "sme.alignCenter", "sme.alignRight"}));
    EXPECT_TRUE(model.filteredBindings("\u2318").empty()) << "shortcut texts are not searched";
    // The text is found in the shown label and not in the id, which reads nav.seekBack1s and does
    // not contain it.
    EXPECT_EQ(ids(model.filteredBindings("prevframe")), std::vector<std::string>{"nav.seekBack1s"});
}

TEST_F(ShortcutsPaneModelTest, AFreeKeyIsStoredAndItsOwnDefaultLeavesItUncustomised) {
    model.startRecording("nav.setIn");
    // The arguments are a key code and modifier bits; 0 means no modifier is held.
    model.handleRecordedKey("nav.setIn", 35, 0);
    EXPECT_FALSE(model.recordingActionID().has_value());
    EXPECT_EQ(manager.binding("nav.setIn").keyCode(), 35);

    model.startRecording("nav.setIn");
    // 34 is this action's default key. Recording it again leaves the binding uncustomised instead
    // of keeping an override equal to the default.
    model.handleRecordedKey("nav.setIn", 34, 0);
    EXPECT_FALSE(manager.binding("nav.setIn").isCustomized()) << "its own key is no clash";
}

TEST_F(ShortcutsPaneModelTest, AClashWaitsForTheAnswerAndReplacingTakesTheKeys) {
    // Puts nav.setOut on key 35 first, so that recording the same key for nav.setIn clashes.
    manager.setCustom("nav.setOut", 35, 0);
    model.startRecording("nav.setIn");
    model.handleRecordedKey("nav.setIn", 35, 0);
    ASSERT_TRUE(model.conflict().has_value());
    EXPECT_EQ(model.conflict()->conflictingBinding.id, "nav.setOut");
    EXPECT_EQ(model.recordingActionID(), "nav.setIn") << "still recording until answered";
    // Nothing is written while the question is open.
    EXPECT_FALSE(manager.binding("nav.setIn").isCustomized());

    model.replaceConflict();
    EXPECT_EQ(manager.binding("nav.setIn").keyCode(), 35);
    // The action that lost its key goes back to its default, 31, as the later check shows, and is
    // not left without one.
    EXPECT_FALSE(manager.binding("nav.setOut").isCustomized());
    EXPECT_FALSE(model.conflict().has_value());

    model.startRecording("nav.setOut");
    // Key 35 now belongs to nav.setIn, so the clash runs the other way. Cancelling keeps
    // nav.setOut on 31 and also ends the recording.
    model.handleRecordedKey("nav.setOut", 35, 0);
    model.cancelConflict();
    EXPECT_EQ(manager.binding("nav.setOut").keyCode(), 31);
    EXPECT_FALSE(model.recordingActionID().has_value());
}

TEST_F(ShortcutsPaneModelTest, AFixedMenuShortcutIsRefused) {
    model.startRecording("nav.setIn");
    model.handleRecordedKey("nav.setIn", 8, Bits::command); // ⌘C, copy
    ASSERT_TRUE(model.conflict().has_value());
    EXPECT_FALSE(model.conflict()->replaceable);
    // Replacing has no effect on a clash marked as not replaceable: no key is stored and the
    // conflict stays open.
    model.replaceConflict();
    EXPECT_FALSE(manager.binding("nav.setIn").isCustomized());
    EXPECT_TRUE(model.conflict().has_value()) << "only cancel answers it";
}

TEST(SettingsNavigation, NotifiesOnlyARealChangeAndKnowsItsRawValues) {
    SettingsNavigation navigation;
    int changes = 0;
    auto connection = navigation.changed().connect([&] { ++changes; });
    EXPECT_EQ(navigation.selectedPane(), SettingsNavigation::Pane::general);
    // General is already selected, so this does not notify. The first move to raccourcis does and
    // the repeated one does not, which makes one change.
    navigation.select(SettingsNavigation::Pane::general);
    navigation.select(SettingsNavigation::Pane::raccourcis);
    navigation.select(SettingsNavigation::Pane::raccourcis);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SettingsNavigation::pane("raccourcis"), SettingsNavigation::Pane::raccourcis);
    // An unknown raw value gives no pane rather than a default one.
    EXPECT_FALSE(SettingsNavigation::pane("shortcuts").has_value());
}

} // namespace
