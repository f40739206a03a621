#include "Platform/Defaults.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Platform::Defaults;
using TestSupport::TempDir;

TEST(Defaults, storedValuesPersistAndRegisteredOnesAreOnlyFallbacks) {
    TempDir dir;
    const auto file = dir / "shotmark" / "defaults.json";
    {
        Defaults defaults(file);
        defaults.registerDefaults({{"uiSizeOffset", 1.0}, {"showMinimap", true}});
        EXPECT_DOUBLE_EQ(defaults.doubleValue("uiSizeOffset"), 1.0);
        defaults.set("uiSizeOffset", 3.0);
        defaults.set("defaultProfileName", "Netflix");
    }
    Defaults reopened(file);
    EXPECT_DOUBLE_EQ(reopened.doubleValue("uiSizeOffset"), 3.0);
    EXPECT_EQ(reopened.stringValue("defaultProfileName"), "Netflix");
    EXPECT_FALSE(reopened.value("showMinimap").has_value());
    EXPECT_FALSE(reopened.boolValue("showMinimap"));
    EXPECT_EQ(reopened.stringValue("uiSizeOffset", "fallback"), "fallback");
}

TEST(Defaults, notifiesObserversOnlyOnRealChanges) {
    TempDir dir;
    Defaults defaults(dir / "defaults.json");
    int changes = 0;
    auto connection = defaults.observe("playerVolume", [&] { ++changes; });
    defaults.set("playerVolume", 0.5);
    defaults.set("playerVolume", 0.5);
    defaults.set("other", 1);
    defaults.registerDefaults({{"playerVolume", 1.0}}); // hidden by the stored value
    EXPECT_EQ(changes, 1);
    defaults.remove("playerVolume"); // the registered default shows through: a change
    EXPECT_EQ(changes, 2);
    EXPECT_DOUBLE_EQ(defaults.doubleValue("playerVolume"), 1.0);
}

TEST(Defaults, unreadableFileIsSetAsideNotOverwritten) {
    TempDir dir;
    const auto file = dir.write("defaults.json", "{ not json");
    Defaults defaults(file);
    EXPECT_FALSE(defaults.value("anything").has_value());
    defaults.set("key", "value");
    EXPECT_EQ(TestSupport::readFile(dir / "defaults.json.corrupt"), "{ not json");
}

// File names on Linux need not be UTF-8, and JSON cannot hold such bytes as they are.
TEST(Defaults, textThatIsNotUtf8IsSavedWithoutLosingTheOtherValues) {
    TempDir dir;
    const auto file = dir / "defaults.json";
    {
        Defaults defaults(file);
        defaults.set("kept", 1);
        EXPECT_NO_THROW(defaults.set("lastFolder", "/films/caf\xE9"));
    }
    Defaults reopened(file);
    EXPECT_EQ(reopened.value("kept"), nlohmann::json(1));
    EXPECT_EQ(reopened.stringValue("lastFolder"), "/films/caf\uFFFD");
}
