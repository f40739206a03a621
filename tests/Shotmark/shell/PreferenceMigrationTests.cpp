/*
 * Runs the migration on a home folder and a defaults file made for each test, and checks which
 * values are copied, which are held back and when the flag is set. The flag ends the matter: while
 * it stands, a further run copies nothing. Once a backup exists, a run without the flag reads the
 * backup and not the old file.
 */
#include "Shotmark/shell/PreferenceMigration.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using Shotmark::PreferenceMigration;

namespace {

class PreferenceMigrationTest : public ::testing::Test {
protected:
    // Declared first because the two members below are built from its path, and members are made
    // in the order of declaration.
    TestSupport::TempDir home;
    Platform::Defaults defaults{home / "present.json"};
    PreferenceMigration migration{defaults, home.path()};

    void writeOld(const std::string& json) {
        std::filesystem::create_directories(migration.containerPreferences().parent_path());
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // a migration reads it.
        std::ofstream(migration.containerPreferences()) << json;
    }
    bool migrated() const { return defaults.boolValue(PreferenceMigration::migratedFlag); }
};

TEST_F(PreferenceMigrationTest, WithoutAnEarlierInstallationOnlyTheFlagIsSet) {
    migration.run();
    EXPECT_TRUE(migrated());
    EXPECT_FALSE(defaults.hasStoredValue("showMinimap"));
    EXPECT_FALSE(std::filesystem::exists(migration.backup()));
}

TEST_F(PreferenceMigrationTest, CopiesListedKeysThatHaveNoPresentValueAndKeepsABackup) {
    writeOld(R"({"showMinimap": false, "playerVolume": 0.4, "uiSizeOffset": 2.0, "defaultAutoFollow": true,
                 "notListed": 1, "com.orvane.shotmark.subtitleStyle": {"font": "Arial"}})");
    defaults.set("defaultAutoFollow", false);
    // A registered default is not a stored value, yet it keeps the old 2.0 from being copied.
    defaults.registerDefaults({{"uiSizeOffset", 1.0}});
    migration.run();
    EXPECT_EQ(defaults.value("showMinimap"), false);
    EXPECT_EQ(defaults.value("playerVolume"), 0.4);
    EXPECT_EQ(defaults.value("com.orvane.shotmark.subtitleStyle"), (nlohmann::json{{"font", "Arial"}}));
    EXPECT_EQ(defaults.value("defaultAutoFollow"), false) << "a present value wins";
    EXPECT_FALSE(defaults.hasStoredValue("uiSizeOffset")) << "a registered default counts as a value";
    EXPECT_FALSE(defaults.hasStoredValue("notListed"));
    EXPECT_TRUE(migrated());
    EXPECT_TRUE(std::filesystem::exists(migration.backup()));
}

TEST_F(PreferenceMigrationTest, RunsOnceAndALaterRunReadsTheBackup) {
    writeOld(R"({"showSectionBar": true})");
    migration.run();
    // Removed so that a second copy would show.
    defaults.remove("showSectionBar");
    migration.run();
    EXPECT_FALSE(defaults.hasStoredValue("showSectionBar")) << "the flag stops a second run";

    defaults.remove(PreferenceMigration::migratedFlag);
    // The backup from the first run says true and the old file now says false, so the true
    // expected below can only come from the backup.
    writeOld(R"({"showSectionBar": false})");
    migration.run();
    EXPECT_EQ(defaults.value("showSectionBar"), true);
}

TEST_F(PreferenceMigrationTest, AnOldFileThatIsNoObjectCopiesNothingAndStillSetsTheFlag) {
    for (const char* old : {"[1, 2]", "", "not json"}) {
        defaults.remove(PreferenceMigration::migratedFlag);
        // A backup left by the round before would be read in place of the text written next.
        std::filesystem::remove(migration.backup());
        writeOld(old);
        migration.run();
        EXPECT_TRUE(migrated()) << old;
        EXPECT_FALSE(defaults.hasStoredValue("showMinimap"));
    }
}

} // namespace
