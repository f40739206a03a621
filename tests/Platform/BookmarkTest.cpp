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

    folder.write("take.wav", "longer content");
    EXPECT_TRUE(bookmark->resolve()->isStale);

    const auto fresh = Bookmark::create(file);
    std::filesystem::rename(file, folder / "renamed.wav");
    resolved = fresh->resolve();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path, folder / "renamed.wav");
    EXPECT_TRUE(resolved->isStale);

    std::filesystem::remove(folder / "renamed.wav");
    EXPECT_FALSE(fresh->resolve());

    nlohmann::ordered_json json = *fresh;
    EXPECT_EQ(nlohmann::json::parse(json.dump()).get<Bookmark>(), *fresh);
}
