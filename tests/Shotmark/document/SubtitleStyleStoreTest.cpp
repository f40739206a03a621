/*
 * Checks that the subtitle style store loads from and saves to a settings object, tells listeners
 * of real changes, and measures margins inside a letterbox. The store tests share one fixture, and
 * a second store built on the same settings object stands for reopening. The last two tests need
 * no fixture: they pin the built-in templates and the matching of text colours to white level
 * presets.
 */
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/document/WhiteLevelPreset.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Shotmark;

namespace {

class SubtitleStyleStoreTest : public ::testing::Test {
protected:
    // The folder comes first because the settings path is built from it, and being destroyed last
    // it outlives the settings object.
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
};

} // namespace

TEST_F(SubtitleStyleStoreTest, StartsFromTheDefaultAndSavesOnEveryAssignment) {
    SubtitleStyleStore store(defaults);
    EXPECT_EQ(store.style(), SubtitleStyleProfile::defaultStyle());
    EXPECT_FALSE(defaults.hasStoredValue(SubtitleStyleStore::styleKey));

    int notifications = 0;
    auto connection =
        store.changed().connect([&notifications](SubtitleStyleStore::Field) { ++notifications; });
    // An equal style is written but not announced: the key appears while the count stays at 0.
    store.setStyle(SubtitleStyleProfile::defaultStyle());
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(defaults.hasStoredValue(SubtitleStyleStore::styleKey));

    store.setStyle(SubtitleStyleProfile::builtInTemplates()[1]);
    EXPECT_EQ(notifications, 1);
    store.modifyStyle([](SubtitleStyleProfile& style) { style.fontSize = 30; });
    EXPECT_EQ(notifications, 2);

    SubtitleStyleStore reopened(defaults);
    EXPECT_EQ(reopened.style().name, "Netflix");
    EXPECT_EQ(reopened.style().fontSize, 30);
}

TEST_F(SubtitleStyleStoreTest, UnreadableOrUnencodableStylesAreSkipped) {
    defaults.set(SubtitleStyleStore::styleKey, "not a style");
    SubtitleStyleStore store(defaults);
    EXPECT_EQ(store.style(), SubtitleStyleProfile::defaultStyle());
    EXPECT_FALSE(store.loadDefaultTemplate());

    // JSON has no number for NaN, so this style is not saved and the earlier value stays.
    store.modifyStyle([](SubtitleStyleProfile& style) { style.fontSize = std::nan(""); });
    EXPECT_EQ(defaults.value(SubtitleStyleStore::styleKey), nlohmann::json("not a style"));
}

TEST_F(SubtitleStyleStoreTest, DefaultTemplateRoundTrips) {
    SubtitleStyleStore store(defaults);
    store.setStyle(SubtitleStyleProfile::builtInTemplates().back());
    store.saveDefaultTemplate();
    EXPECT_EQ(store.loadDefaultTemplate(), SubtitleStyleProfile::builtInTemplates().back());
}

TEST_F(SubtitleStyleStoreTest, MarginsMeasureInsideTheLetterbox) {
    SubtitleStyleStore store(defaults);
    // The default bottom margin is 2% of the height: 0.02 × 1080 = 21.6. Bars of 0.1 at top and
    // bottom leave 864 lines, so the bottom becomes 108 + 0.02 × 864 = 125.28 and the top 108 +
    // 0.1 × 864 = 194.4. Without compensation the bars are ignored.
    EXPECT_NEAR(store.bottomMargin(1080), 21.6, 1e-9);
    store.setActiveLetterbox(Letterbox{0.1, 0.1});
    EXPECT_NEAR(store.bottomMargin(1080), 125.28, 1e-9);
    EXPECT_NEAR(store.topMargin(1080), 194.4, 1e-9);
    store.modifyStyle([](SubtitleStyleProfile& style) { style.compensateLetterbox = false; });
    EXPECT_NEAR(store.bottomMargin(1080), 21.6, 1e-9);
    EXPECT_NEAR(store.topMargin(1080), 108, 1e-9);

    int readyChanges = 0;
    auto connection = store.changed().connect([&readyChanges](SubtitleStyleStore::Field field) {
        readyChanges += field == SubtitleStyleStore::Field::letterboxReady;
    });
    store.setLetterboxReady(true);
    store.setLetterboxReady(false);
    EXPECT_EQ(readyChanges, 1);
}

TEST(SubtitleStyleTemplatesTest, SevenTemplatesFromCinemaToMinimal) {
    const auto& templates = SubtitleStyleProfile::builtInTemplates();
    ASSERT_EQ(templates.size(), 7u);
    EXPECT_EQ(templates.front().name, "Cin\u00e9ma");
    EXPECT_EQ(templates.back().name, "Minimal");
    EXPECT_EQ(templates[3].textColor, (CodableColor{1, 1, 0, 1}));
    for (const auto& style : templates) {
        EXPECT_EQ(style.fontFamily, "system");
        EXPECT_TRUE(style.outlineEnabled);
        EXPECT_EQ(style.outlineColor, (CodableColor{0, 0, 0, 1}));
        EXPECT_TRUE(style.compensateLetterbox);
    }
}

TEST(WhiteLevelPresetTest, DetectsTheGreyOfTheTextColour) {
    struct Case {
        double red, green, blue;
        WhiteLevelPreset preset;
    };
    // Matching allows a small difference: 0.996 still counts as 1, but 0.85 is too far from both
    // 0.82 and 220 / 255 (about 0.863). A blue of 0.99 beside 1 and 1 already makes the colour
    // custom.
    const Case cases[] = {{1, 1, 1, WhiteLevelPreset::graphic},
                          {0.996, 0.996, 0.996, WhiteLevelPreset::graphic},
                          {0.82, 0.82, 0.82, WhiteLevelPreset::cinema},
                          {0.85, 0.85, 0.85, WhiteLevelPreset::custom},
                          {1, 1, 0.99, WhiteLevelPreset::custom},
                          {220.0 / 255, 220.0 / 255, 220.0 / 255, WhiteLevelPreset::broadcast}};
    for (const auto& c : cases)
        EXPECT_EQ(detectWhiteLevel(c.red, c.green, c.blue), c.preset) << c.red;
    EXPECT_FALSE(greyLevel(WhiteLevelPreset::custom));
}
