/*
 * Exercises the store of custom profiles on a real settings file in a temporary folder. Each test
 * gets a fresh store from the fixture, changes it, and checks three things where they matter: the
 * list in memory, the number of change notifications, and the list that a second store reads back
 * from the file. The name of the default profile is kept under its own key in the same settings,
 * and renames and deletions have to keep it in step.
 */
#include "Shotmark/norms/ProfileStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Without a second argument the settings are those of cinemaFR, so two such profiles differ in
// name alone.
ATAAProfile named(const std::string& name, ATAAProfile profile = ATAAProfile::cinemaFR()) {
    profile.name = name;
    return profile;
}

std::vector<std::string> namesOf(const std::vector<ATAAProfile>& profiles) {
    std::vector<std::string> names;
    for (const auto& profile : profiles)
        names.push_back(profile.name);
    return names;
}

// The order of the members matters, because they are initialised from top to bottom: the file path
// needs the folder, the store needs the settings, and the connected lambda counts in
// notifications, which must exist before it.
struct ProfileStoreTest : testing::Test {
    TestSupport::TempDir folder;
    std::filesystem::path file = folder / "defaults.json";
    Platform::Defaults defaults{file};
    ProfileStore store{defaults};
    int notifications = 0;
    Platform::Connection connection = store.changed().connect([this] { ++notifications; });

    // Opens the file anew, so the result shows what was really written and not what the first
    // store still holds in memory.
    std::vector<ATAAProfile> reread() {
        Platform::Defaults fresh(file);
        return ProfileStore(fresh).customProfiles();
    }
};

} // namespace

// Creating and reading a store must not create the file, and the default name has a fallback when
// none is stored.
TEST_F(ProfileStoreTest, startsEmptyAndWritesNothing) {
    EXPECT_TRUE(store.customProfiles().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(store.defaultProfileName(), "Netflix");
}

// Names are compared after trimming, so "Festival \t" is a duplicate and "  " is empty, but case
// counts: the lowercase spelling of a built-in name is accepted. The two notifications are the two
// accepted profiles; a refused one is silent.
TEST_F(ProfileStoreTest, addsOnlyNewNonEmptyNames) {
    auto mine = named("Festival", ATAAProfile::netflix());
    mine.language = "en-GB";
    store.addProfile(mine);
    for (const char* refused : {"Netflix", "Cin\u00e9ma FR", "Festival", "  ", "\t", "Festival \t"})
        store.addProfile(named(refused));
    store.addProfile(named("netflix", ATAAProfile::netflix()));
    EXPECT_EQ(namesOf(store.customProfiles()), (std::vector<std::string>{"Festival", "netflix"}));
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(reread(), store.customProfiles());
}

// A renamed profile keeps its place in the list, and the default name follows it when it was the
// default, from "B" to "B2". Renaming "A" leaves the default alone.
TEST_F(ProfileStoreTest, updatesInPlaceAndMovesTheDefaultName) {
    store.setCustomProfiles({named("A"), named("B"), named("C")});
    defaults.set(ProfileStore::defaultProfileNameKey, "B");
    store.updateProfile("B", named("B2"));
    EXPECT_EQ(namesOf(store.customProfiles()), (std::vector<std::string>{"A", "B2", "C"}));
    EXPECT_EQ(store.defaultProfileName(), "B2");

    store.updateProfile("A", named("A2"));
    EXPECT_EQ(store.defaultProfileName(), "B2");

    // No custom profile has this name, so the update changes nothing, notifies nobody and leaves
    // the built-in profile as it was.
    const int before = notifications;
    store.updateProfile("Netflix", named("Netflix", ATAAProfile::cinemaFR()));
    EXPECT_EQ(notifications, before);
    EXPECT_EQ(store.profileNamed("Netflix"), ATAAProfile::netflix());
    EXPECT_EQ(reread(), store.customProfiles());
}

TEST_F(ProfileStoreTest, deletesEveryProfileOfTheNameAndResetsTheDefault) {
    store.setCustomProfiles({named("Twice"), named("Other"), named("Twice")});
    defaults.set(ProfileStore::defaultProfileNameKey, "Twice");
    store.deleteProfile("Twice");
    EXPECT_EQ(namesOf(store.customProfiles()), (std::vector<std::string>{"Other"}));
    // Reads the stored value itself, because defaultProfileName could also give this name as its
    // fallback.
    EXPECT_EQ(defaults.stringValue(ProfileStore::defaultProfileNameKey), "Netflix");

    const int before = notifications;
    store.deleteProfile("Missing");
    EXPECT_EQ(notifications, before);
    EXPECT_EQ(reread(), store.customProfiles());
}

// setCustomProfiles takes a name that addProfile would refuse, and the lookup must then still
// return the built-in profile. Unlike adding, looking up does not trim: "Mine " finds nothing.
TEST_F(ProfileStoreTest, findsBuiltInProfilesFirstByExactName) {
    store.setCustomProfiles({named("Netflix", ATAAProfile::cinemaFR()), named("Mine")});
    EXPECT_EQ(store.profileNamed("Netflix"), ATAAProfile::netflix());
    EXPECT_EQ(store.profileNamed("Mine"), named("Mine"));
    EXPECT_FALSE(store.profileNamed("mine"));
    EXPECT_FALSE(store.profileNamed("Mine "));
}

// Name, language and smeEnabled do not count in the comparison, whereas cutSafetyCheckOut does.
// Once the changed copy is saved, the same settings match under another name.
TEST_F(ProfileStoreTest, matchesSavedProfilesBySettingsOnly) {
    auto copy = named("Copie", ATAAProfile::netflix());
    copy.language = "de-DE";
    copy.smeEnabled = true;
    EXPECT_TRUE(store.matchesSavedProfile(copy));
    copy.cutSafetyCheckOut = true;
    EXPECT_FALSE(store.matchesSavedProfile(copy));
    store.addProfile(copy);
    EXPECT_TRUE(store.matchesSavedProfile(named("Encore", copy)));
}

// A value that is not a list, an entry with text for its fps, and an entry that is a bare number
// each make the list read as empty instead of raising an error.
TEST_F(ProfileStoreTest, ignoresAnUnreadableStoredList) {
    for (const auto& stored : {nlohmann::json("profiles"), nlohmann::json::array({{{"fps", "24"}}}),
                               nlohmann::json::array({42})}) {
        defaults.set(ProfileStore::customProfilesKey, stored);
        EXPECT_TRUE(reread().empty()) << stored.dump();
    }
    // An entry with just a name is readable: its missing settings take the values of cinemaFR.
    defaults.set(ProfileStore::customProfilesKey, nlohmann::json::array({{{"name", "Court"}}}));
    EXPECT_EQ(reread(), std::vector<ATAAProfile>{named("Court")});
}
