/*
 * Checks the value logic behind the settings panes without creating widgets: frame rates and their
 * unit texts, language matching, general switches, and subtitle style presets, colours and font
 * lists. Tests that need stored settings open a defaults file in their own temporary folder, so
 * they start from the built-in values and leave nothing for one another.
 */
#include "Shotmark/settings/FrameRateChoices.h"
#include "Shotmark/settings/GeneralSettings.h"
#include "Shotmark/settings/ProfileLanguages.h"
#include "Shotmark/settings/StyleSettings.h"

#include "Shotmark/document/SubtitleStyleStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Shotmark;

TEST(FrameRateChoices, ShowTheExactOrNearestChoiceWithinATenth) {
    // 25.05 is 0.05 away from 25 and still shows it, while 26.0 is a whole frame away and shows
    // nothing. 23.98 finds the first choice although it is a rounded figure, and 0 matches none.
    const struct {
        double fps;
        std::optional<std::size_t> shown;
    } cases[] = {{25.0, 2},          {25.05, 2}, {26.0, std::nullopt}, {23.98, 0}, {30000.0 / 1001.0, 3},
                 {0.0, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(frameRateChoiceIndex(c.fps), c.shown) << c.fps;
    // The choice holds the exact ratio, about 29.97, so picking it does not store a rounded rate.
    EXPECT_EQ(frameRateChoices()[3].value, 30000.0 / 1001.0);
}

TEST(FrameRateChoices, FrameUnitsFollowTheRateAndStayFramesWithoutOne) {
    // 16 / 24 s is 666.7 ms, rounded to 667; 16 / 25 s is exactly 640 ms.
    EXPECT_EQ(framesUnitText(16, 24), "frames (667 ms)");
    EXPECT_EQ(framesUnitText(16, 25), "frames (640 ms)");
    EXPECT_EQ(framesUnitText(0, 24), "frames (0 ms)");
    // A rate of zero, NaN or infinity gives no usable duration, so the milliseconds are left out.
    EXPECT_EQ(framesUnitText(16, 0), "frames");
    EXPECT_EQ(framesUnitText(16, std::numeric_limits<double>::quiet_NaN()), "frames");
    EXPECT_EQ(framesUnitText(16, std::numeric_limits<double>::infinity()), "frames");
}

TEST(ProfileLanguages, RowsAreMarkedByTagOrPrimarySubtag) {
    // The part before the first hyphen decides: "fr-CA" marks "fr-FR", and "zh-Hant" marks
    // "zh-Hans" although the scripts differ. An empty language marks no row.
    const struct {
        const char* language;
        const char* row;
        bool marked;
    } cases[] = {{"fr-CA", "fr-FR", true},  {"zh-Hant", "zh-Hans", true}, {"ar", "ar-TN", true},
                 {"ar", "ar", true},        {"en-GB", "en-US", true},     {"en-GB", "en-GB", true},
                 {"pt-BR", "fr-FR", false}, {"", "fr-FR", false}};
    for (const auto& c : cases)
        EXPECT_EQ(languageRowIsSelected(c.language, c.row), c.marked) << c.language << " " << c.row;
    for (const auto& language : primaryProfileLanguages())
        EXPECT_TRUE(language.fullySupported);
    for (const auto& language : otherProfileLanguages())
        EXPECT_FALSE(language.fullySupported);
}

TEST(GeneralSettings, SizeStepsFallBackTo100PercentAndSwitchesReadTheirOwnDefaults) {
    EXPECT_EQ(GeneralSettings::sizeStepIndex(1.5), 2u);
    EXPECT_EQ(GeneralSettings::sizeStepIndex(4.0), 5u);
    // A negative size matches no step, so it takes the fallback, index 0.
    EXPECT_EQ(GeneralSettings::sizeStepIndex(-1.0), 0u);

    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    // With an empty defaults file the two switches differ, so the value for an absent key belongs
    // to the switch and is not a shared false.
    EXPECT_FALSE(GeneralSettings::value(defaults, GeneralSettings::returnToStart));
    EXPECT_TRUE(GeneralSettings::value(defaults, GeneralSettings::showMinimap));
    GeneralSettings::setValue(defaults, GeneralSettings::returnToStart, true);
    // Reading the raw key pins the stored name; renaming it would lose the setting people have
    // already saved.
    EXPECT_TRUE(defaults.boolValue("returnToStartOnStop"));
}

TEST(StyleSettings, PresetWhiteLevelAndPreviewFollowTheStyle) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    SubtitleStyleStore store{defaults};
    StyleSettings::choosePreset(store, "Netflix");
    EXPECT_EQ(StyleSettings::presetSelection(store.style()), "Netflix");
    // An empty selection stands for a custom style. The name is still "Netflix" here, so the
    // selection goes by the values and not by the name.
    store.modifyStyle([](SubtitleStyleProfile& style) { style.fontSize += 1; });
    EXPECT_EQ(StyleSettings::presetSelection(store.style()), "");
    EXPECT_EQ(store.style().name, "Netflix");
    const auto before = store.style();
    // Choosing the custom entry changes nothing, as it has no values of its own.
    StyleSettings::choosePreset(store, "");
    EXPECT_EQ(store.style(), before);

    // Opacity plays no part in the white level: 0.86 grey at 0.8 opacity is still broadcast, and
    // switching to graphic raises the three channels to 1.0 while the 0.8 stays. One channel at
    // 0.99 is already custom.
    store.modifyStyle([](SubtitleStyleProfile& style) { style.textColor = {0.86, 0.86, 0.86, 0.8}; });
    EXPECT_EQ(StyleSettings::whiteLevel(store.style()), WhiteLevelPreset::broadcast);
    StyleSettings::setWhiteLevel(store, WhiteLevelPreset::graphic);
    EXPECT_EQ(store.style().textColor, (CodableColor{1.0, 1.0, 1.0, 0.8}));
    store.modifyStyle([](SubtitleStyleProfile& style) { style.textColor = {1.0, 1.0, 0.99, 1}; });
    EXPECT_EQ(StyleSettings::whiteLevel(store.style()), WhiteLevelPreset::custom);

    // The height is three times the font size, held between 80 and 200: 20 gives 60 and is raised
    // to 80, 42 gives 126, 48 gives 144, and 90 gives 270 and is cut to 200.
    EXPECT_EQ(StyleSettings::previewBandHeight(20), 80);
    EXPECT_EQ(StyleSettings::previewBandHeight(42), 126);
    EXPECT_EQ(StyleSettings::previewBandHeight(48), 144);
    EXPECT_EQ(StyleSettings::previewBandHeight(90), 200);
}

TEST(StyleSettings, FontFamiliesSortByCodePointAfterCompositionWithTheSystemEntryFirst) {
    // "E\u0301" composes to "\u00c9", which sorts after every ASCII name; upper case before lower case.
    EXPECT_EQ(StyleSettings::sortedFamilies({"b", "E\u0301cole", "Zed", "DejaVu Sans"}),
              (std::vector<std::string>{"DejaVu Sans", "Zed", "b", "\u00c9cole"}));
    const auto installed = StyleSettings::fontFamilyList("System");
    // Stops the test before front() could be called on an empty list. The check further down needs
    // DejaVu Sans to be installed on the test machine.
    ASSERT_GE(installed.size(), 2u);
    EXPECT_EQ(installed.front(), "System");
    EXPECT_NE(std::find(installed.begin(), installed.end(), "DejaVu Sans"), installed.end());
}
