/*
 * Drives the profile editor pane through its named child widgets and checks what reaches the
 * edited profile, the profile store and the visible rows. The view reads its profile through one
 * lambda and writes it back through another, so a test that changes `profile` directly calls
 * refresh() before looking at the widgets. Combo boxes are moved with setCurrentIndex() and
 * activated() is then emitted by hand, because Qt sends that signal for a user's choice and not
 * for a programmatic one. The last test checks the symbol names of three panes against the
 * registry.
 */
#include "SettingsPaneFixture.h"

#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/settings/ATAAProfileSettingsView.h"
#include "Shotmark/settings/LanguagePickerView.h"
#include "Shotmark/settings/LanguageRowButton.h"
#include "Shotmark/settings/ProfileSaveSheet.h"
#include "Shotmark/settings/StepperRow.h"
#include "Shotmark/settings/SwitchButton.h"
#include "Shotmark/settings/ToggleRow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

using namespace Shotmark;

namespace {

class ProfileEditorViewTest : public SettingsTesting::SettingsPaneFixture {
protected:
    ProfileStore store{defaults};
    ATAAProfile profile = ATAAProfile::cinemaFR();
    int writes = 0;
    // Declared last so that profile, writes and store exist before the view is built and outlive
    // it: the lambdas capture this and touch those members.
    ATAAProfileSettingsView view{[this] { return profile; },
                                 [this](const ATAAProfile& p) {
                                     profile = p;
                                     ++writes;
                                 },
                                 store};

    QString unitOf(const char* row) const {
        // child() takes a non-const QWidget*, while this method is const, hence the cast.
        const auto labels =
            child<StepperRow>(const_cast<ATAAProfileSettingsView*>(&view), row)->findChildren<QLabel*>();
        // The unit is read as the last label found in the row, so a label added after it would
        // change what this helper returns.
        return labels.last()->text();
    }
    QString pickerText() { return child<QComboBox>(&view, "profilePicker")->currentText(); }
};

TEST_F(ProfileEditorViewTest, ProfileBarFollowsTheEditedValues) {
    EXPECT_EQ(pickerText(), "Cin\u00e9ma FR");
    // shown() asks for visibility relative to the window, so rows can be checked although the pane
    // itself is not on screen.
    EXPECT_FALSE(shown(child(&view, "deleteProfile")));
    EXPECT_FALSE(shown(child(&view, "profileActions")));

    // One step away from the preset is enough for the picker to stop naming it, and the action
    // buttons appear. Resetting brings the preset's values back and hides them again.
    child<StepperRow>(&view, "maxCharsPerLine")->stepUp();
    EXPECT_EQ(profile.maxCharsPerLine, 41);
    EXPECT_EQ(pickerText(), "Personnalis\u00e9");
    EXPECT_TRUE(shown(child(&view, "profileActions")));
    EXPECT_FALSE(shown(child(&view, "updateProfile")));

    click(child<QPushButton>(&view, "resetProfile"));
    EXPECT_EQ(profile, ATAAProfile::cinemaFR());
    EXPECT_FALSE(shown(child(&view, "profileActions")));

    auto* picker = child<QComboBox>(&view, "profilePicker");
    // The item is found by its data and not by its displayed text, so a translated label would not
    // matter here.
    picker->setCurrentIndex(picker->findData("Netflix"));
    Q_EMIT picker->activated(picker->currentIndex());
    EXPECT_EQ(profile, ATAAProfile::netflix());
}

TEST_F(ProfileEditorViewTest, NormRowsShowFramesInMillisecondsAndTheirConditionalRows) {
    // 16 frames at 24 frames per second last 16 / 24 = 0.667 s; at 25 the same 16 frames last 640
    // ms. The frame count stays and the text follows the rate.
    EXPECT_EQ(unitOf("minDurationFrames"), "frames (667 ms)");
    auto* fps = child<QComboBox>(&view, "fpsPicker");
    fps->setCurrentIndex(2);
    Q_EMIT fps->activated(2);
    EXPECT_EQ(profile.fps, 25.0);
    EXPECT_EQ(unitOf("minDurationFrames"), "frames (640 ms)");

    // 26.0 is too far from the offered rates, so the picker shows no selection, which is index -1
    // in Qt, instead of a wrong one.
    profile.fps = 26.0;
    view.refresh();
    EXPECT_EQ(fps->currentIndex(), -1);

    EXPECT_FALSE(shown(child(&view, "cutSafetyFrames")));
    click(child<ToggleRow>(&view, "profile.cutSafety")->switchButton());
    EXPECT_TRUE(profile.cutSafetyEnabled);
    // The note shows at the starting frame count and is gone once the count reaches 4.
    EXPECT_TRUE(shown(child(&view, "noDangerZone")));
    child<StepperRow>(&view, "cutSafetyFrames")->stepUp();
    EXPECT_EQ(profile.cutSafetyFrames, 4);
    EXPECT_FALSE(shown(child(&view, "noDangerZone")));

    // Two levels depend on each other: the first switch reveals the extended one, and that one
    // reveals the speaker row.
    EXPECT_FALSE(shown(child(&view, "profile.smeExtendedEnabled")));
    click(child<ToggleRow>(&view, "profile.smeEnabled")->switchButton());
    EXPECT_TRUE(shown(child(&view, "profile.smeExtendedEnabled")));
    EXPECT_FALSE(shown(child(&view, "profile.smeSpeakerEnabled")));
    click(child<ToggleRow>(&view, "profile.smeExtendedEnabled")->switchButton());
    EXPECT_TRUE(shown(child(&view, "profile.smeSpeakerEnabled")));
}

TEST_F(ProfileEditorViewTest, StepperKeepsAnOutOfRangeValueUntilPressed) {
    // 90 lies above the row's upper limit of 80. Showing it must not rewrite the profile; stepping
    // up writes nothing, and stepping down lands on 80, not 89.
    profile.maxCharsPerLine = 90;
    view.refresh();
    // Counted after refresh(), so the comparison below covers the press alone.
    const int before = writes;
    EXPECT_EQ(profile.maxCharsPerLine, 90);
    auto* row = child<StepperRow>(&view, "maxCharsPerLine");
    row->stepUp();
    EXPECT_EQ(writes, before);
    row->stepDown();
    EXPECT_EQ(profile.maxCharsPerLine, 80);
    // A step of 0.5 is kept as a fraction: 17.0 becomes 17.5.
    EXPECT_EQ(StepperRow::stepped(17.0, {{}, 8, 30, 0.5, 1, {}, {}}, +1), 17.5);
}

TEST_F(ProfileEditorViewTest, LanguageRowsMarkByPrimarySubtagAndWriteTheirTag) {
    // No exact match is needed: "fr-CA" marks the French row through its "fr" part. Counting the
    // marked rows proves that exactly one is selected.
    profile.language = "fr-CA";
    view.refresh();
    auto* picker = child<LanguagePickerView>(&view, "languagePicker");
    EXPECT_FALSE(picker->othersShown());
    int marked = 0;
    for (auto* row : picker->rows())
        marked += row->isSelected();
    EXPECT_EQ(marked, 1);
    // Clicking writes the row's full tag, region included.
    click(child<LanguageRowButton>(&view, "language.de-DE"));
    EXPECT_EQ(profile.language, "de-DE");
    EXPECT_EQ(LanguageRowButton::summaryBadgeKeys(picker->rows().front()->language()).size(), 3);
    EXPECT_TRUE(LanguageRowButton::summaryBadgeKeys(picker->rows().back()->language()).isEmpty());
    click(picker->disclosure());
    EXPECT_TRUE(picker->othersShown());
}

TEST_F(ProfileEditorViewTest, SaveSheetSavesUnderATrimmedNameOrOverwrites) {
    ATAAProfile festival = ATAAProfile::netflix();
    festival.name = "Festival";
    festival.maxCPS = 20;
    store.addProfile(festival);
    profile.maxCPS = 13;
    view.refresh();

    // The sheet is returned to the caller without blocking, so the test can type into it and click
    // its buttons.
    auto* sheet = view.showSaveSheet();
    // The spaces are trimmed before the name is compared, so this clashes with the existing
    // "Netflix" and saving is disabled.
    QTest::keyClicks(sheet->nameField(), " Netflix ");
    EXPECT_TRUE(shown(child(sheet, "nameExists")));
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    // Overwriting and naming exclude each other: picking a target empties the name field and
    // enables saving, and typing then drops the target.
    click(child<QToolButton>(sheet, "overwrite.Festival"));
    EXPECT_TRUE(sheet->nameField()->text().isEmpty());
    EXPECT_TRUE(sheet->saveButton()->isEnabled());
    QTest::keyClicks(sheet->nameField(), "x");
    EXPECT_FALSE(sheet->overwriteTarget().has_value());
    sheet->nameField()->clear();
    // Both the edited profile and the stored one get the trimmed name, and the picker follows.
    QTest::keyClicks(sheet->nameField(), "  Doc  ");
    click(sheet->saveButton());
    EXPECT_EQ(profile.name, "Doc");
    EXPECT_EQ(store.customProfiles().back().name, "Doc");
    EXPECT_EQ(pickerText(), "Doc");
}

TEST_F(ProfileEditorViewTest, DeleteAsksThenEditsTheFallback) {
    ATAAProfile festival = ATAAProfile::netflix();
    festival.name = "Festival";
    festival.maxCPS = 20;
    store.addProfile(festival);
    profile = festival;
    view.refresh();
    ASSERT_TRUE(shown(child(&view, "deleteProfile")));
    auto* alert = view.askToDelete();
    // Cancelling leaves the store as it was, so a second alert is needed to go through with the
    // deletion.
    click(child<QPushButton>(alert, "cancel"));
    EXPECT_EQ(store.customProfiles().size(), 1u);
    alert = view.askToDelete();
    click(child<QPushButton>(alert, "confirmDelete"));
    EXPECT_TRUE(store.customProfiles().empty());
    // The fallback is the Cinéma FR preset, although the deleted profile was made from the Netflix
    // one.
    EXPECT_EQ(profile, ATAAProfile::cinemaFR());
}

TEST_F(ProfileEditorViewTest, Picture) {
    // Cut safety is switched on so that its conditional rows appear in the picture.
    profile.cutSafetyEnabled = true;
    profile.maxCPS = 16;
    view.refresh();
    savePicture(&view, "profile-editor.png", {500, 1100});
}

} // namespace

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/settings/AISettingsView.h"
#include "Shotmark/settings/ValidationRulesSettingsView.h"

TEST(SettingsSymbols, EverySymbolThePanesDrawExists) {
    // missing() is compared with an empty list, so a failure reports the list itself and not just
    // that something is absent.
    for (const auto& names :
         {Shotmark::ATAAProfileSettingsView::symbolNames(),
          Shotmark::ValidationRulesSettingsView::symbolNames(), Shotmark::AISettingsView::symbolNames()})
        EXPECT_EQ(Shotmark::SymbolRegistry::missing(names), QStringList());
}
