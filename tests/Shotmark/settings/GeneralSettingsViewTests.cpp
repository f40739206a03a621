#include "SettingsPaneFixture.h"

#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/settings/GeneralSettingsView.h"
#include "Shotmark/settings/SegmentedPicker.h"
#include "Shotmark/settings/SwitchButton.h"
#include "Shotmark/settings/ToggleRow.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

using namespace Shotmark;

namespace {

class GeneralSettingsViewTest : public SettingsTesting::SettingsPaneFixture {
protected:
    ProfileStore profiles{defaults};
    GeneralSettingsView pane{defaults, profiles};

    SegmentedPicker* picker(const char* name) { return child<SegmentedPicker>(&pane, name); }
};

TEST_F(GeneralSettingsViewTest, SwitchesShowTheirFallbacksAndWriteAtOnce) {
    EXPECT_FALSE(child<ToggleRow>(&pane, "returnToStartOnStop")->switchButton()->isChecked());
    EXPECT_TRUE(child<ToggleRow>(&pane, "showMinimap")->switchButton()->isChecked());
    click(child<ToggleRow>(&pane, "returnToStartOnStop")->switchButton());
    EXPECT_TRUE(defaults.boolValue("returnToStartOnStop"));
    click(child<ToggleRow>(&pane, "showSectionBar")->switchButton());
    EXPECT_TRUE(defaults.boolValue("showSectionBar"));
}

TEST_F(GeneralSettingsViewTest, InterfaceSizeFallsBackTo100PercentWithADefaultButton) {
    EXPECT_EQ(picker("uiSizeOffset")->selectedIndex(), 2);
    EXPECT_FALSE(shown(child(&pane, "defaultSize")));
    defaults.set("uiSizeOffset", 1.5);
    EXPECT_EQ(picker("uiSizeOffset")->selectedIndex(), 2);
    EXPECT_TRUE(shown(child(&pane, "defaultSize")));
    click(child<QPushButton>(&pane, "defaultSize"));
    EXPECT_EQ(defaults.doubleValue("uiSizeOffset"), 1.0);
    EXPECT_FALSE(shown(child(&pane, "defaultSize")));
    click(picker("uiSizeOffset")->segment(5));
    EXPECT_EQ(defaults.doubleValue("uiSizeOffset"), 4.0);
}

TEST_F(GeneralSettingsViewTest, HapticsAndDefaultProfileFollowTheirStoredValues) {
    EXPECT_EQ(picker("hapticFeedback")->selectedIndex(), 1);
    defaults.set("hapticFeedback", "buzz");
    EXPECT_EQ(picker("hapticFeedback")->selectedIndex(), std::nullopt);
    click(picker("hapticFeedback")->segment(2));
    EXPECT_EQ(defaults.stringValue("hapticFeedback"), "strong");

    auto* profile = child<QComboBox>(&pane, "defaultProfileName");
    EXPECT_EQ(profile->count(), 2);
    EXPECT_EQ(profile->currentText(), "Netflix");
    ATAAProfile mine = ATAAProfile::netflix();
    mine.name = "Mine";
    profiles.addProfile(mine);
    EXPECT_EQ(profile->count(), 4); // a separator, then the saved profile
    profile->setCurrentIndex(3);
    Q_EMIT profile->activated(3);
    EXPECT_EQ(defaults.stringValue("defaultProfileName"), "Mine");
    defaults.set("defaultProfileName", "Gone");
    EXPECT_EQ(profile->currentIndex(), -1);
}

TEST_F(GeneralSettingsViewTest, Picture) {
    savePicture(&pane, "general-pane.png", {650, 760});
}

} // namespace
