/*
 * Checks the list of recently opened projects kept in a defaults file: its order, its limit, its
 * stored form and its one-time import. Entries are recorded or saved through the store and read
 * back in two ways, as raw entries with load and as display rows with projects, which also tell
 * whether the file still exists. Each test starts from a fresh defaults file in its own temporary
 * folder. Some tests write the stored value directly, to see how the store reads what it did not
 * write.
 */
#include "Shotmark/project/RecentProjectStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Shotmark::RecentProjectStore;

namespace {

class RecentProjectStoreTest : public ::testing::Test {
protected:
    // The order matters: the defaults file lies in the folder, and the store is built on the
    // defaults.
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    RecentProjectStore store{defaults};

    std::filesystem::path project(const std::string& name) const {
        return folder.write(name + ".shotmark", "{}");
    }
    // Reads the display rows, so the names come in list order with the most recent first.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& row : store.projects())
            result.push_back(row.name);
        return result;
    }
};

TEST_F(RecentProjectStoreTest, RecordingAgainMovesTheProjectToTheFrontUnderANewId) {
    const auto a = project("a");
    store.record(a);
    store.record(project("b"));
    // b was recorded last and is in front, so the entry at the back is a's first one.
    const auto firstId = store.load().back().bookmarkID;

    // The folder "sub" was never created, so the two spellings can match only if the path is
    // cleaned up as text, without asking the disk.
    store.record(folder / "sub" / ".." / "a.shotmark");
    const auto entries = store.load();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(entries.front().bookmarkID, firstId);
    // The length of a UUID written out: 32 digits and 4 hyphens.
    EXPECT_EQ(entries.front().bookmarkID.size(), 36u);
}

TEST_F(RecentProjectStoreTest, KeepsTheTwentyFiveMostRecent) {
    // p0 to p25 make 26 projects, one above the limit, so p0 drops off the end and p1 becomes the
    // last.
    for (int i = 0; i < 26; ++i)
        store.record(project("p" + std::to_string(i)));
    const auto rows = names();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows.front(), "p25");
    EXPECT_EQ(rows.back(), "p1");
}

TEST_F(RecentProjectStoreTest, UnresolvableEntryStaysAsAMissingRow) {
    // Saved directly because the data is a relative path, which the store cannot resolve to a
    // project. The row is then made up from the entry's name, with "?" for its folder, and keeps
    // the stored date.
    store.save({{"ID-1", "relative/path.shotmark", "Lost", Platform::Date{100.0}}});
    store.record(project("kept"));

    const auto rows = store.projects();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].path, std::filesystem::path("/Lost.shotmark"));
    EXPECT_EQ(rows[1].directory, "?");
    EXPECT_EQ(rows[1].date, Platform::Date{100.0});
    EXPECT_FALSE(rows[1].exists);
}

TEST_F(RecentProjectStoreTest, DeletedFileKeepsItsFolderAndShowsAsMissing) {
    const auto gone = project("gone");
    store.record(gone);
    std::filesystem::remove(gone);
    const auto rows = store.projects();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].exists);
    EXPECT_EQ(rows[0].path, gone);
}

TEST_F(RecentProjectStoreTest, UnreadableStoredValuesReadAsEmpty) {
    // In turn: no list at all, an entry without its date, data that is not Base64, and an id that
    // is a number. Each list holds just one entry, so the test says nothing about readable
    // neighbours of a bad one.
    const nlohmann::json unreadable[] = {
        "not a list",
        nlohmann::json::array({{{"bookmarkID", "X"}, {"bookmarkData", ""}, {"name", "n"}}}),
        nlohmann::json::array(
            {{{"bookmarkID", "X"}, {"bookmarkData", "!!"}, {"name", "n"}, {"lastOpenedDate", 1}}}),
        nlohmann::json::array(
            {{{"bookmarkID", 7}, {"bookmarkData", ""}, {"name", "n"}, {"lastOpenedDate", 1}}}),
    };
    for (const auto& value : unreadable) {
        defaults.set(RecentProjectStore::listKey, value);
        EXPECT_TRUE(store.load().empty()) << value.dump();
    }
    // Recording still works on top of the last unreadable value and replaces it.
    store.record(project("fresh"));
    EXPECT_EQ(names(), (std::vector<std::string>{"fresh"}));
}

TEST_F(RecentProjectStoreTest, StoredFormRoundTripsWithBase64Data) {
    store.record(project("round"));
    const auto stored = defaults.value(RecentProjectStore::listKey).value();
    ASSERT_TRUE(stored.is_array());
    const auto& object = stored.at(0);
    EXPECT_TRUE(object.at("bookmarkData").is_string());
    EXPECT_TRUE(object.at("lastOpenedDate").is_number_float());
    // The data is text in the stored form, and loading decodes it back to the plain path of the
    // project file.
    EXPECT_EQ(store.load().at(0).bookmarkData, (folder / "round.shotmark").string());
}

TEST_F(RecentProjectStoreTest, HomeFolderIsWrittenAsTilde) {
    const char* previous = std::getenv("HOME");
    // Copied into a string, since the pointer from getenv may no longer be valid once setenv has
    // run.
    const std::string saved = previous ? previous : "";
    setenv("HOME", folder.path().c_str(), 1);
    std::filesystem::create_directories(folder / "work");
    store.record(folder.write("work/film.shotmark", "{}"));
    const auto rows = store.projects();
    // HOME is put back before the checks, because a failing ASSERT would leave the test and pass
    // the changed value on to later ones. The rows are already built by then.
    setenv("HOME", saved.c_str(), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].directory, "~/work");
    EXPECT_TRUE(rows[0].exists);
}

TEST_F(RecentProjectStoreTest, ImportRunsOnceAndTakesOnlyExistingProjectFiles) {
    // The last two cannot be imported: one does not exist and the other is no project file. The 30
    // added below bring the list well over the limit of 25.
    std::vector<std::filesystem::path> recent{project("first"), folder.write("upper.SHOTMARK", "{}"),
                                              folder / "missing.shotmark", folder.write("notes.txt", "")};
    for (int i = 0; i < 30; ++i)
        recent.push_back(project("more" + std::to_string(i)));

    store.migrate(recent);
    const auto rows = names();
    ASSERT_EQ(rows.size(), 25u);
    // An import keeps the order it is given, with the first file in front, unlike recording files
    // one after the other.
    EXPECT_EQ(rows.front(), "first");

    // Even with an emptied list the second import adds nothing: that it has run is remembered
    // apart from the list.
    store.save({});
    store.migrate(recent);
    EXPECT_TRUE(store.load().empty());
}

TEST_F(RecentProjectStoreTest, ImportThatFindsNothingLeavesTheListAlone) {
    store.record(project("existing"));
    store.migrate({folder / "nothing.shotmark"});
    EXPECT_EQ(names(), (std::vector<std::string>{"existing"}));
    // An import that finds no file still counts as done.
    EXPECT_TRUE(defaults.boolValue(RecentProjectStore::migratedKey));
}

} // namespace
