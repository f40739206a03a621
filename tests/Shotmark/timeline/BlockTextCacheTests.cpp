#include "Shotmark/timeline/BlockTextCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Shotmark;

namespace {

SubtitleEntry subtitle(std::vector<std::string> lines, bool italic = false) {
    SubtitleEntry e;
    e.lines = std::move(lines);
    e.isItalic = italic;
    return e;
}

} // namespace

TEST(BlockTextCache, RasterisesTheFirstTwoLines) {
    BlockTextCache cache(1.5);
    const std::vector<SubtitleEntry> entries{subtitle({"Bonjour", "à tous"}), subtitle({}),
                                             subtitle({"", "Seconde"}), subtitle({"Un", "", "Trois"}),
                                             subtitle({"A", "B", "C", "D"})};
    cache.update(entries, 7);
    ASSERT_EQ(cache.size(), 5u);
    const auto* both = cache.find(entries[0].id);
    ASSERT_TRUE(both->line2.has_value());
    for (const auto* line : {&both->line1, &*both->line2}) {
        EXPECT_EQ(line->size.width(), std::ceil(line->size.width()));
        EXPECT_EQ(line->image.width(), static_cast<int>(line->size.width() * 1.5));
        EXPECT_EQ(line->image.height(), static_cast<int>(line->size.height() * 1.5));
        EXPECT_EQ(line->image.devicePixelRatio(), 1.5);
    }
    // No lines or an empty first line: a space stands for it.
    EXPECT_GT(cache.find(entries[1].id)->line1.size.width(), 0);
    EXPECT_FALSE(cache.find(entries[1].id)->line2.has_value());
    EXPECT_TRUE(cache.find(entries[2].id)->line2.has_value());
    // An empty second line gives none, whatever follows; a third line is never drawn.
    EXPECT_FALSE(cache.find(entries[3].id)->line2.has_value());
    EXPECT_EQ(cache.rasterizedLines(), 8u);
}

TEST(BlockTextCache, ItalicUsesTheItalicFont) {
    BlockTextCache cache(1.0);
    const std::vector<SubtitleEntry> entries{subtitle({"Italique"}), subtitle({"Italique"}, true)};
    cache.update(entries, 1);
    EXPECT_NE(cache.find(entries[0].id)->line1.image, cache.find(entries[1].id)->line1.image);
}

TEST(BlockTextCache, KeepsTheImagesOfUnchangedTexts) {
    BlockTextCache cache(1.0);
    std::vector<SubtitleEntry> entries{subtitle({"Un"}), subtitle({"Deux", "lignes"}), subtitle({"Trois"})};
    cache.update(entries, 1);
    EXPECT_EQ(cache.rasterizedLines(), 4u);
    // Same fingerprint: nothing happens, even with other subtitles.
    cache.update({subtitle({"Autre"})}, 1);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.rasterizedLines(), 4u);

    // A keystroke elsewhere re-rasterises only what changed.
    const qint64 unchanged = cache.find(entries[1].id)->line1.image.cacheKey();
    const auto removed = entries[0].id;
    entries.erase(entries.begin());
    entries[1].isItalic = true;
    entries.push_back(subtitle({"Quatre"}));
    cache.update(entries, 2);
    EXPECT_EQ(cache.rasterizedLines(), 4u + 1 + 1);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.find(removed), nullptr);
    EXPECT_EQ(cache.find(entries[0].id)->line1.image.cacheKey(), unchanged);
    EXPECT_EQ(cache.fingerprint(), 2u);
}
