/*
 * Checks window settings kept in a shared defaults store: their first values, how a change reaches
 * another window, and two upgrade steps for users who already hold an AI key. Each test opens its
 * own store in a new temporary folder, so nothing stored by one test reaches the next.
 */
#include "Shotmark/windowmodel/WindowSettings.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Shotmark::WindowSettings;
using Flag = WindowSettings::Flag;

TEST(WindowSettings, FirstRunValues) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults(folder / "defaults.json");
    WindowSettings settings(defaults);
    const std::pair<Flag, bool> expected[] = {
        {Flag::autoFollow, true},      {Flag::seekOnSelect, false},        {Flag::showMinimap, true},
        {Flag::showSectionBar, false}, {Flag::showSubtitlesOnVideo, true}, {Flag::autoFit, false},
        {Flag::hasAIKey, false},       {Flag::showAITools, false},
    };
    for (const auto& [flag, value] : expected)
        EXPECT_EQ(settings.flag(flag), value) << WindowSettings::key(flag);
    EXPECT_EQ(settings.uiScale(), 1.0);
}

TEST(WindowSettings, AChangeInOneWindowIsSeenByTheOther) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults(folder / "defaults.json");
    WindowSettings first(defaults);
    WindowSettings second(defaults);
    int told = 0;
    auto connection = second.observe(Flag::showMinimap, [&] { ++told; });
    first.setFlag(Flag::showMinimap, false);
    EXPECT_FALSE(second.flag(Flag::showMinimap));
    EXPECT_EQ(told, 1);
    // The fallback passed here is true, so a false result can only come from the value the first
    // window stored.
    EXPECT_FALSE(defaults.boolValue("showMinimap", true));
}

TEST(WindowSettings, OlderAIKeyFlagIsCarriedOver) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults(folder / "defaults.json");
    WindowSettings settings(defaults);
    settings.carryOverAIKeyFlag();
    EXPECT_FALSE(settings.flag(Flag::hasAIKey));
    defaults.set("hasClaudeAPIKey", true);
    settings.carryOverAIKeyFlag();
    EXPECT_TRUE(defaults.boolValue("hasAIKey"));
}

TEST(WindowSettings, AIToolsAreShownOnceToKeyHolders) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults(folder / "defaults.json");
    WindowSettings settings(defaults);
    settings.showAIToolsOnceForKeyHolders();
    EXPECT_FALSE(settings.flag(Flag::showAITools));
    // Without a key the step leaves no mark, so it can still run once a key turns up, as it does
    // below.
    EXPECT_FALSE(defaults.hasStoredValue("showAIToolsMigrated"));

    // Only the older flag is set, so this call must also carry it over to hasAIKey before showing
    // the tools.
    defaults.set("hasClaudeAPIKey", true);
    settings.showAIToolsOnceForKeyHolders();
    EXPECT_TRUE(settings.flag(Flag::hasAIKey));
    EXPECT_TRUE(settings.flag(Flag::showAITools));

    // Once the tools have been shown, hiding them must last: the key is still there, yet a further
    // call leaves them hidden.
    settings.setFlag(Flag::showAITools, false);
    settings.showAIToolsOnceForKeyHolders();
    EXPECT_FALSE(settings.flag(Flag::showAITools));
}
