/*
 * Checks that the text of timeline blocks is rasterised once, when first asked for, and kept while
 * it still matches. The update call takes the list with a fingerprint and drops images whose text
 * or style no longer fits; find then returns a subtitle's images, drawing them if they are
 * missing. The number of lines rasterised so far and the images' cache keys show whether an image
 * was reused or made again. Later tests cover LaneLine, which shortens a line and marks its breaks
 * before it is drawn.
 */
#include "Shotmark/timeline/BlockTextCache.h"
#include "Shotmark/timeline/LaneLine.h"
#include "Shotmark/timeline/LaneText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Shotmark;

namespace {

SubtitleEntry subtitle(std::vector<std::string> lines, bool italic = false) {
    SubtitleEntry e;
    e.lines = std::move(lines);
    e.isItalic = italic;
    return e;
}

// A line whose last shown code point is the first of `tail`'s.
std::string lastShownThen(const char* tail) {
    // Single-byte letters fill all but one of the shown places, so exactly one code point of the
    // tail fits.
    std::string line(LaneLine::maxShownCodePoints - 1, 'a');
    line.append(tail);
    return line;
}

} // namespace

TEST(BlockTextCache, RasterisesTheFirstTwoLines) {
    BlockTextCache cache(1.5);
    const std::vector<SubtitleEntry> entries{subtitle({"Bonjour", "à tous"}), subtitle({}),
                                             subtitle({"", "Seconde"}), subtitle({"Un", "", "Trois"}),
                                             subtitle({"A", "B", "C", "D"})};
    cache.update(TimelineEntries(SharedEntries(entries)), 7);
    const auto* both = cache.find(entries[0]);
    ASSERT_TRUE(both->line2.has_value());
    // The size is in logical points, rounded up to a whole width, and the image holds 1.5 times as
    // many pixels each way. The image carries the ratio too, so it is drawn at its logical size.
    for (const auto* line : {&both->line1, &*both->line2}) {
        EXPECT_EQ(line->size.width(), std::ceil(line->size.width()));
        EXPECT_EQ(line->image.width(), static_cast<int>(line->size.width() * 1.5));
        EXPECT_EQ(line->image.height(), static_cast<int>(line->size.height() * 1.5));
        EXPECT_EQ(line->image.devicePixelRatio(), 1.5);
    }
    // No lines or an empty first line: a space stands for it.
    EXPECT_GT(cache.find(entries[1])->line1.size.width(), 0);
    EXPECT_FALSE(cache.find(entries[1])->line2.has_value());
    EXPECT_TRUE(cache.find(entries[2])->line2.has_value());
    // An empty second line gives none, whatever follows; a third line is never drawn.
    EXPECT_FALSE(cache.find(entries[3])->line2.has_value());
    EXPECT_TRUE(cache.find(entries[4])->line2.has_value());
    EXPECT_EQ(cache.size(), 5u);
    // The five subtitles give 2 + 1 + 2 + 1 + 2 lines. The first find for each does the work; the
    // repeated ones for the second subtitle add nothing.
    EXPECT_EQ(cache.rasterizedLines(), 8u);
}

TEST(BlockTextCache, ItalicUsesTheItalicFont) {
    BlockTextCache cache(1.0);
    const std::vector<SubtitleEntry> entries{subtitle({"Italique"}), subtitle({"Italique"}, true)};
    cache.update(TimelineEntries(SharedEntries(entries)), 1);
    // Compares pixels, not identity. The text is the same in both, so the style has to be part of
    // what is rasterised.
    EXPECT_NE(cache.find(entries[0])->line1.image, cache.find(entries[1])->line1.image);
}

TEST(BlockTextCache, RasterisesOnlyTheSubtitlesDrawnAndKeepsABoundedNumber) {
    BlockTextCache cache(1.0);
    std::vector<SubtitleEntry> entries;
    // Ten more than the cache may hold, each with its own text, so drawing them all forces some
    // out.
    for (std::size_t i = 0; i < BlockTextCache::maxEntries + 10; ++i)
        entries.push_back(subtitle({"Ligne " + std::to_string(i)}));
    // An update on its own draws nothing, which keeps a long list cheap until its blocks come into
    // view.
    cache.update(TimelineEntries(SharedEntries(entries)), 1);
    EXPECT_EQ(cache.rasterizedLines(), 0u);
    EXPECT_EQ(cache.size(), 0u);

    for (const auto& entry : entries)
        ASSERT_NE(cache.find(entry), nullptr);
    // Every subtitle was rasterised once on its first find, while the number kept stayed within
    // the limit.
    EXPECT_EQ(cache.rasterizedLines(), entries.size());
    EXPECT_LE(cache.size(), BlockTextCache::maxEntries);
    // Drawn again while kept: placed, not rasterised.
    cache.find(entries.back());
    EXPECT_EQ(cache.rasterizedLines(), entries.size());
}

TEST(BlockTextCache, KeepsTheImagesOfUnchangedTexts) {
    BlockTextCache cache(1.0);
    std::vector<SubtitleEntry> entries{subtitle({"Un"}), subtitle({"Deux", "lignes"}), subtitle({"Trois"})};
    cache.update(TimelineEntries(SharedEntries(entries)), 1);
    for (const auto& entry : entries)
        cache.find(entry);
    // One line for the first, two for the second and one for the third.
    EXPECT_EQ(cache.rasterizedLines(), 4u);
    // Same fingerprint: nothing happens, even with other subtitles.
    cache.update(TimelineEntries({subtitle({"Autre"})}), 1);
    EXPECT_EQ(cache.size(), 3u);

    // A keystroke elsewhere drops only what changed or is gone.
    const qint64 unchanged = cache.find(entries[1])->line1.image.cacheKey();
    // The three edits cover a removal, a style change and an addition. The two-line subtitle also
    // moves from place 1 to 0, and its images must survive that.
    entries.erase(entries.begin());
    entries[1].isItalic = true;
    entries.push_back(subtitle({"Quatre"}));
    cache.update(TimelineEntries(SharedEntries(entries)), 2);
    // Just the untouched subtitle is left: the italic one was dropped as changed, and the new one
    // has not been drawn yet.
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.find(entries[0])->line1.image.cacheKey(), unchanged);
    EXPECT_EQ(cache.rasterizedLines(), 4u);
    // The restyled subtitle costs one line now that it is asked for again, which takes the count
    // from 4 to 5.
    cache.find(entries[1]);
    EXPECT_EQ(cache.rasterizedLines(), 5u);
    EXPECT_EQ(cache.fingerprint(), 2u);
    // A text changed without a new fingerprint is still drawn as it stands.
    entries[0].lines = {"Deux", "autres"};
    // The list was not updated, so find itself must compare the stored text with the subtitle it
    // is given.
    EXPECT_NE(cache.find(entries[0])->line1.image.cacheKey(), unchanged);
}

// A block shows a line's breaks as the card does, and no more of a line than it could ever show.
TEST(BlockTextCache, ShowsBreaksAsMarksAndOnlyTheStartOfAHugeLine) {
    const std::string nineMegabytes(9'000'000, 'a');
    struct Case {
        std::string line;
        QString shown;
    };
    // A lone CR, LF or U+2028 becomes one mark. A CR LF pair shows one mark followed by U+034F,
    // which is invisible and keeps the text as long as the line. The limit counts code points, so
    // a character of two or four UTF-8 bytes takes a single place and is kept whole.
    const std::vector<Case> cases{
        {"vrai\r\r99\nun mot\r\nici\u2028FORGED", QString::fromUtf16(u"vrai↵↵99↵un mot↵\u034Fici↵FORGED")},
        {"court", QStringLiteral("court")},
        {nineMegabytes, QString(static_cast<qsizetype>(LaneLine::maxShownCodePoints), u'a')},
        // Cut between code points, never inside one.
        {lastShownThen("éé"), QString(static_cast<qsizetype>(LaneLine::maxShownCodePoints - 1), u'a') + u'é'},
        {lastShownThen("\xF0\x9D\x84\x9E\xF0\x9D\x84\x9E"),
         QString(static_cast<qsizetype>(LaneLine::maxShownCodePoints - 1), u'a') +
             QString::fromUtf8("\xF0\x9D\x84\x9E")},
    };
    const QFont font = LaneText::font(11, QFont::Medium);
    for (const Case& c : cases) {
        // Limits the trace to 40 bytes, or a failure on the huge line would print nine million
        // characters.
        SCOPED_TRACE(c.line.substr(0, 40));
        EXPECT_EQ(LaneLine::shown(c.line), c.shown);
        BlockTextCache cache(1.0);
        const std::vector<SubtitleEntry> entries{subtitle({c.line})};
        cache.update(TimelineEntries(SharedEntries(entries)), 1);
        const auto* drawn = cache.find(entries[0]);
        ASSERT_NE(drawn, nullptr);
        // Rasterises the expected text separately; equal sizes show that the cache drew the
        // shortened, marked text and not the raw line.
        EXPECT_EQ(drawn->line1.size, BlockTextCache::rasterizeLine(c.shown, font, 0.95, 1.0)->size);
    }
}

TEST(BlockTextCache, AChangePastWhatABlockShowsKeepsTheImages) {
    BlockTextCache cache(1.0);
    std::vector<SubtitleEntry> entries{subtitle({std::string(9'000'000, 'a')})};
    cache.update(TimelineEntries(SharedEntries(entries)), 1);
    const qint64 drawn = cache.find(entries[0])->line1.image.cacheKey();
    // The last of nine million characters lies far beyond the shown part. The new fingerprint
    // makes the cache compare again, and since what it shows is the same, the image stays and the
    // count remains 1.
    entries[0].lines[0].back() = 'b';
    cache.update(TimelineEntries(SharedEntries(entries)), 2);
    EXPECT_EQ(cache.find(entries[0])->line1.image.cacheKey(), drawn);
    EXPECT_EQ(cache.rasterizedLines(), 1u);
    // The first character is visible, so this change must produce a new image.
    entries[0].lines[0].front() = 'b';
    cache.update(TimelineEntries(SharedEntries(entries)), 3);
    EXPECT_NE(cache.find(entries[0])->line1.image.cacheKey(), drawn);
}
