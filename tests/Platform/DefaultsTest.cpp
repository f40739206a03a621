/*
 * Exercises a settings store kept in a JSON file, mostly by writing through one object and reading
 * through a second one made on the same path. Stored values reach the file, while registered ones
 * stay in the object as fallbacks. A file that cannot be used is moved aside under a name ending
 * in corrupt, and saving then goes on with a new file. The remaining tests cover change notices
 * and values that JSON cannot hold or read back.
 */
#include "Platform/Defaults.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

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
    // Nothing was registered on this object, and the earlier registration was not saved, so the
    // value is missing and reads as false.
    EXPECT_FALSE(reopened.value("showMinimap").has_value());
    EXPECT_FALSE(reopened.boolValue("showMinimap"));
    // The stored value is a number, so asking for text gives the caller's fallback and no
    // conversion.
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
    // Of the four calls just one counts: the second sets an equal value, the third concerns
    // another key, and the fourth leaves the visible value at 0.5.
    EXPECT_EQ(changes, 1);
    defaults.remove("playerVolume"); // the registered default shows through: a change
    // Observers follow the value that a reader would get, which goes from 0.5 to the registered
    // 1.0.
    EXPECT_EQ(changes, 2);
    EXPECT_DOUBLE_EQ(defaults.doubleValue("playerVolume"), 1.0);
}

TEST(Defaults, eachUnreadableFileIsSetAsideWithoutReplacingAnEarlierOne) {
    TempDir dir;
    const auto file = dir.write("defaults.json", "{ not json");
    {
        Defaults defaults(file);
        EXPECT_FALSE(defaults.value("anything").has_value());
        defaults.set("key", "value");
    }
    EXPECT_EQ(TestSupport::readFile(dir / "defaults.json.corrupt"), "{ not json");
    EXPECT_EQ(Defaults(file).stringValue("key"), "value");

    dir.write("defaults.json", "[second]");
    Defaults(file).set("key", "again");
    EXPECT_EQ(TestSupport::readFile(dir / "defaults.json.corrupt"), "{ not json");
    // The first name is taken, so the second file gets a number and both originals survive.
    EXPECT_EQ(TestSupport::readFile(dir / "defaults.json.corrupt-2"), "[second]");
}

// Deep nesting used to be rewritten pretty-printed on every write (growing without bound), then
// refused at the next start; 100,000 levels overflowed the stack.
TEST(Defaults, deeplyNestedFileIsSetAsideOnceAndNeverRewritten) {
    TempDir dir;
    // This is well-formed JSON, so its depth is the sole ground for refusing it.
    const std::string deep = "{\"deep\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const auto file = dir.write("defaults.json", deep);
    {
        Defaults defaults(file);
        EXPECT_FALSE(defaults.value("deep").has_value());
        defaults.set("key", 1);
    }
    EXPECT_EQ(TestSupport::readFile(dir / "defaults.json.corrupt").size(), deep.size());
    // A small file shows that the nested value was not carried over into the new one.
    EXPECT_LT(TestSupport::readFile(file).size(), 100u);
    Defaults reopened(file);
    EXPECT_EQ(reopened.integerValue("key"), 1);
    // The second start found a file it could read and set nothing aside.
    EXPECT_FALSE(std::filesystem::exists(dir / "defaults.json.corrupt-2"));
}

TEST(Defaults, valueTooDeepToReadBackIsNotStored) {
    TempDir dir;
    const auto file = dir / "defaults.json";
    nlohmann::json nested = 1;
    // The number ends up inside 31 arrays, which with the file's own object makes 32 levels. One
    // more array makes 33, and that value must be turned down.
    for (int level = 0; level < 31; ++level)
        nested = nlohmann::json::array({nested});
    {
        Defaults defaults(file);
        defaults.set("deepest", nested);
        defaults.set("tooDeep", nlohmann::json::array({nested}));
        // The refusal comes at the time of setting, before the file could become unreadable for
        // the next start.
        EXPECT_FALSE(defaults.hasStoredValue("tooDeep"));
    }
    Defaults reopened(file);
    EXPECT_EQ(reopened.value("deepest"), nested);
    EXPECT_FALSE(std::filesystem::exists(dir / "defaults.json.corrupt"));
}

// A pipe must not hang the start; a folder used to stay in place, so no setting was ever saved.
TEST(Defaults, aNonFileInPlaceOfTheFileIsSetAsideAndSettingsAreSavedAgain) {
    // The folder is not empty, so it can be neither deleted by a plain remove nor replaced by
    // renaming a file over it.
    const std::function<void(const std::filesystem::path&)> makers[] = {
        [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [](const std::filesystem::path& file) { std::filesystem::create_directories(file / "inside"); },
    };
    for (const auto& make : makers) {
        TempDir dir;
        const auto file = dir / "defaults.json";
        make(file);
        // Noted before the store is opened, since opening it or saving moves the entry away.
        // Asking for the type does not open the pipe, which could block.
        const auto kind = std::filesystem::symlink_status(file).type();
        Defaults defaults(file);
        defaults.set("key", "value");
        EXPECT_EQ(Defaults(file).stringValue("key"), "value");
        EXPECT_EQ(std::filesystem::symlink_status(dir / "defaults.json.corrupt").type(), kind);
    }
}

// File names on Linux need not be UTF-8, and JSON cannot hold such bytes as they are.
TEST(Defaults, textThatIsNotUtf8IsSavedWithoutLosingTheOtherValues) {
    TempDir dir;
    const auto file = dir / "defaults.json";
    {
        Defaults defaults(file);
        defaults.set("kept", 1);
        // The byte E9 announces a longer UTF-8 character, but the text ends there. The JSON
        // library throws on such text by default when writing it out.
        EXPECT_NO_THROW(defaults.set("lastFolder", "/films/caf\xE9"));
    }
    Defaults reopened(file);
    EXPECT_EQ(reopened.value("kept"), nlohmann::json(1));
    // The bad byte comes back as the replacement character, so the value is readable but no longer
    // names the original folder.
    EXPECT_EQ(reopened.stringValue("lastFolder"), "/films/caf\uFFFD");
}
