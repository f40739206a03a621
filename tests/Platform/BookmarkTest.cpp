/*
 * Follows a bookmark through the life of a file: made, resolved in place, resolved after a rewrite
 * and a rename, and given up once the file is gone. A bookmark keeps a recorded size and
 * modification time, which decide whether a file under another name is accepted.
 */
#include "Platform/Bookmark.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Platform::Bookmark;

TEST(BookmarkTest, ResolvesTheFileChangedRenamedOrGone) {
    TestSupport::TempDir folder;
    const auto file = folder.write("take.wav", "one");
    EXPECT_FALSE(Bookmark::create(folder / "missing.wav"));
    EXPECT_FALSE(Bookmark::create(folder.path())); // not a regular file
    const auto bookmark = Bookmark::create(file);
    ASSERT_TRUE(bookmark);

    auto resolved = bookmark->resolve();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path, file);
    EXPECT_FALSE(resolved->isStale);

    // The size goes from 3 to 14 bytes, so the change shows even if both writes get the same
    // modification time.
    folder.write("take.wav", "longer content");
    EXPECT_TRUE(bookmark->resolve()->isStale);

    // The first bookmark still records the old size and time, so the rename is tried with a new
    // one.
    const auto fresh = Bookmark::create(file);
    std::filesystem::rename(file, folder / "renamed.wav");
    resolved = fresh->resolve();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path, folder / "renamed.wav");
    EXPECT_TRUE(resolved->isStale);

    std::filesystem::remove(folder / "renamed.wav");
    EXPECT_FALSE(fresh->resolve());

    // Goes through text and not just a JSON value, as a stored bookmark would.
    nlohmann::ordered_json json = *fresh;
    EXPECT_EQ(nlohmann::json::parse(json.dump()).get<Bookmark>(), *fresh);
}

// The inode number of a deleted file goes to the next file made: under another name, a file is the
// bookmarked one only when it also has the size and modification time recorded.
TEST(BookmarkTest, AnotherNameIsFollowedOnlyWhenItsSizeAndTimeAreTheRecordedOnes) {
    TestSupport::TempDir folder;
    const struct {
        const char* what;
        std::uintmax_t otherSize;
        std::int64_t otherTime;
        bool followed;
    } cases[] = {{"renamed", 0, 0, true},
                 {"another size", 1, 0, false},
                 {"another time", 0, 1, false},
                 {"another size and time", 4096, 1'000'000'000, false}};
    for (const auto& each : cases) {
        const auto file = folder.write("take.wav", "one");
        auto bookmark = *Bookmark::create(file);
        std::filesystem::rename(file, folder / "film.srt");
        // The record is shifted instead of the file, which keeps the inode the same and makes the
        // mismatch exact, down to one byte or one unit of time.
        bookmark.size += each.otherSize;
        bookmark.modified += each.otherTime;
        const auto resolved = bookmark.resolve();
        EXPECT_EQ(resolved.has_value(), each.followed) << each.what;
        if (resolved) {
            EXPECT_EQ(resolved->path, folder / "film.srt");
        }
        std::filesystem::remove(folder / "film.srt");
    }
}
