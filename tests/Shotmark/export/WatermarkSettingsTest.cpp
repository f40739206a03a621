/*
 * Checks how watermark settings are read from hex colours, expanded into text, compared and kept
 * in stored defaults. The first tests work on plain values. The store tests share a fixture that
 * puts raw JSON under the settings key and reads it back through a new store, so they see what was
 * stored and not a value still held in memory.
 */
#include "Shotmark/export/WatermarkSettings.h"
#include "Shotmark/export/WatermarkStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Shotmark;

TEST(ColorFromHexTest, ReadsSixHexDigitsWithOptionalNumberSign) {
    const CodableColor green{0, 1, 0, 1};
    EXPECT_EQ(colorFromHex("#00ff00"), green);
    EXPECT_EQ(colorFromHex("00FF00"), green);
    EXPECT_EQ(colorFromHex("  #00FF00\n"), green);
    // A sign takes up one of the six characters: +FFFFF is read as 0x0FFFFF, so red is 0x0F and
    // green and blue are 0xFF. A minus passes here with the value zero, while -00001 is refused
    // below.
    EXPECT_EQ(colorFromHex("-00000"), (CodableColor{0, 0, 0, 1}));
    EXPECT_EQ(colorFromHex("+FFFFF"), (CodableColor{0x0F / 255.0, 1, 1, 1}));
    for (const char* invalid : {"#0F0", "##00FF00", "#GG0000", "-00001", "0x00FF", "#00 FF0", ""})
        EXPECT_FALSE(colorFromHex(invalid)) << invalid;
}

TEST(WatermarkSettingsTest, ExpandsDateThenFileNameTokens) {
    WatermarkSettings settings;
    settings.text = "{date} / {date} {Date} { date } {filename}";
    EXPECT_EQ(settings.expandedText(std::string("Interview_v2"), "12 Dec 2026"),
              "12 Dec 2026 / 12 Dec 2026 {Date} { date } Interview_v2");
    settings.text = "Copy {filename}";
    // With no file name the token is replaced by nothing, and the blank before it stays.
    EXPECT_EQ(settings.expandedText(std::nullopt), "Copy ");
    // The date goes in first, so a token inside the file name stays as it is.
    EXPECT_EQ(settings.expandedText(std::string("{date}")), "Copy {date}");
    settings.text = "{date}";
    // With no date passed in, the method supplies one itself. The test checks only that something
    // took the token's place.
    EXPECT_FALSE(settings.expandedText(std::nullopt).empty());
    EXPECT_NE(settings.expandedText(std::nullopt), "{date}");
}

TEST(WatermarkSettingsTest, DefaultsAndEquality) {
    const WatermarkSettings defaults;
    EXPECT_EQ(defaults.text.size(), 26u);
    EXPECT_FALSE(defaults.isDrawn());
    WatermarkSettings composed = defaults;
    // Both spellings show the same word but differ in bytes, so equality has to treat canonically
    // equivalent text as equal.
    composed.text = "caf\u00e9";
    WatermarkSettings decomposed = defaults;
    decomposed.text = "cafe\u0301";
    EXPECT_EQ(composed, decomposed);
    WatermarkSettings notANumber = defaults;
    notANumber.opacity = std::nan("");
    EXPECT_FALSE(notANumber == notANumber);
}

namespace {

class WatermarkStoreTest : public ::testing::Test {
protected:
    // Must stay declared before the defaults, whose path is built from it.
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};

    WatermarkSettings loaded(const nlohmann::json& stored) {
        defaults.set(WatermarkStore::settingsKey, stored);
        return WatermarkStore(defaults).settings();
    }
};

nlohmann::json storedPayload() {
    return {{"enabled", true}, {"text", "DRAFT"},       {"position", "bottomRight"}, {"opacity", 0.8},
            {"fontSize", 40},  {"colorHex", "#FF0000"}, {"safeAreaMarginPercent", 5}};
}

} // namespace

TEST_F(WatermarkStoreTest, LoadsStoredFieldsWithLenientMarginAndPosition) {
    EXPECT_EQ(WatermarkStore(defaults).settings(), WatermarkSettings{});

    const WatermarkSettings full = loaded(storedPayload());
    EXPECT_TRUE(full.enabled);
    EXPECT_EQ(full.position, WatermarkPosition::bottomRight);
    EXPECT_EQ(full.safeAreaMarginPercent, 5);

    // A margin that is absent and one stored as null both read as 0, and the other fields still
    // load.
    for (const bool keepNull : {false, true}) {
        auto payload = storedPayload();
        payload.erase("safeAreaMarginPercent");
        if (keepNull) payload["safeAreaMarginPercent"] = nullptr;
        const WatermarkSettings settings = loaded(payload);
        EXPECT_EQ(settings.safeAreaMarginPercent, 0);
        EXPECT_EQ(settings.text, "DRAFT");
    }
    auto unknownPosition = storedPayload();
    unknownPosition["position"] = "middle";
    EXPECT_EQ(loaded(unknownPosition).position, WatermarkPosition::tiledDiagonal);
}

// Unlike the margin and the position, a missing colour or an opacity stored as a string discards
// the whole payload, even its valid fields.
TEST_F(WatermarkStoreTest, AnyBrokenRequiredFieldGivesAllDefaults) {
    auto missingColor = storedPayload();
    missingColor.erase("colorHex");
    EXPECT_EQ(loaded(missingColor), WatermarkSettings{});
    auto textOpacity = storedPayload();
    textOpacity["opacity"] = "0.5";
    EXPECT_EQ(loaded(textOpacity), WatermarkSettings{});
}

TEST_F(WatermarkStoreTest, SavesEveryChangeAndNotifiesOnlyRealOnes) {
    WatermarkStore store(defaults);
    int notifications = 0;
    auto connection = store.changed().connect([&] { ++notifications; });
    // Setting equal settings still writes them to the defaults but does not signal a change.
    store.setSettings(WatermarkSettings{});
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(defaults.hasStoredValue(WatermarkStore::settingsKey));
    store.modifySettings([](WatermarkSettings& settings) { settings.position = WatermarkPosition::center; });
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(WatermarkStore(defaults).settings().position, WatermarkPosition::center);

    // JSON has no number for infinity; a new store reads 28 instead.
    store.modifySettings([](WatermarkSettings& settings) { settings.fontSize = INFINITY; });
    EXPECT_EQ(WatermarkStore(defaults).settings().fontSize, 28);
}
