/*
 * Draws subtitles with SubtitleSpriteRenderer and judges the result by its pixels: glyph size,
 * wrapping, line breaks, placement, colours, outline and font faces. An entry and a style come
 * from the small helpers, frame() paints the sprites onto a picture of the full video size, and
 * the bounds of the pixels passing an alpha or colour test are compared with computed positions.
 * Tests that compare sprites with one another, or ask whether there is one at all, call render()
 * directly. The expected numbers rest on the default style's margins, paddings and font, so a
 * change to those defaults shows up here.
 */
#include "Shotmark/export/SubtitleSpriteRenderer.h"
#include "Shotmark/export/OverlayImage.h"

#include "OverlayPictureProbe.h"

#include "tests/support/TextRows.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using ExportTest::boundsWhere;
using ExportTest::paintedBounds;

namespace {

SubtitleEntry subtitle(std::vector<std::string> lines) {
    SubtitleEntry entry;
    entry.lines = std::move(lines);
    return entry;
}

// With the outline off, the measured ink is that of the glyphs alone; an outline would widen it on
// every side.
SubtitleStyleProfile withoutOutline(SubtitleStyleProfile style = SubtitleStyleProfile::defaultStyle()) {
    style.outlineEnabled = false;
    return style;
}

// An opaque red box can be told from light text by colour, so its edges can be measured while text
// is drawn over it.
SubtitleStyleProfile redBox() {
    SubtitleStyleProfile style = withoutOutline();
    style.backgroundEnabled = true;
    style.backgroundColor = {1, 0, 0, 1};
    return style;
}

// Takes the margins from the style itself, so that a placement test measures the same percentages
// the style carries.
SubtitleMarginRule marginsOf(const SubtitleStyleProfile& style, std::optional<Letterbox> letterbox = {}) {
    return {style.verticalMarginPercent, style.topMarginPercent, style.compensateLetterbox, letterbox};
}

// Paints the sprites in the order of the entries. An entry without a sprite is skipped and leaves
// the picture as it was.
QImage frame(const std::vector<SubtitleEntry>& entries, const SubtitleStyleProfile& style,
             const SubtitleMarginRule& margins, int width = 1920, int height = 1080) {
    QImage picture = OverlayImage::make(width, height);
    const SubtitleSpriteRenderer renderer(style, margins, width, height);
    for (const auto& entry : entries)
        if (const auto sprite = renderer.render(entry)) drawSprite(picture, *sprite);
    return picture;
}

QImage frame(const SubtitleEntry& entry, const SubtitleStyleProfile& style, int width = 1920,
             int height = 1080) {
    return frame(std::vector{entry}, style, marginsOf(style), width, height);
}

// Pixels at least half covered.
QRect solidBounds(const QImage& image) {
    // The threshold leaves out the faint antialiased fringe, which would otherwise push the bounds
    // out by a pixel.
    return boundsWhere(image, [](QRgb pixel) { return qAlpha(pixel) >= 128; });
}

int inkRows(const QImage& image) {
    return TestSupport::textRows(image, [](QRgb pixel) { return qAlpha(pixel) >= 128; });
}

// The highest alpha is that of a fully covered pixel; glyph edges are fainter and would blur an
// average.
int maxAlpha(const QImage& image) {
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, qAlpha(image.pixel(x, y)));
    return most;
}

} // namespace

TEST(SubtitleSpriteRendererTest, FontSizeFollowsThePictureScale) {
    // The capital H of DejaVu Sans is 0.729 em high; the default 42 points are 63 pixels on 1080 lines.
    const SubtitleEntry capital = subtitle({"H"});
    // An H has a flat top and foot, so its ink is the capital height: about 45.9 pixels here. On
    // 720 lines the scale is 1 instead of 1.5, the font is 42 pixels and the H about 30.6. The
    // tolerance takes up rounding to whole rows.
    EXPECT_NEAR(solidBounds(frame(capital, withoutOutline())).height(), 0.729 * 63, 1.5);
    EXPECT_NEAR(solidBounds(frame(capital, withoutOutline(), 1280, 720)).height(), 0.729 * 42, 1.5);
}

TEST(SubtitleSpriteRendererTest, LongTextWrapsInsideTheReservedWidth) {
    const std::string words = "le temps passe et les sous-titres restent bien lisibles sur toute la largeur";
    const QImage wrapped = frame(subtitle({words + " " + words}), withoutOutline());
    const QRect bounds = solidBounds(wrapped);
    // 1860 is the width less 30 pixels a side. The lower limit shows that rows are filled before
    // they break, as a wrap at half the width would pass the upper limit too.
    EXPECT_LE(bounds.width(), 1860);
    EXPECT_GT(bounds.width(), 1300);
    // "le temps" has both tall letters and a descender, so its ink is that of a full row. Two rows
    // are more than twice as high because of the gap between them.
    const int oneLine = solidBounds(frame(subtitle({"le temps"}), withoutOutline())).height();
    EXPECT_GT(bounds.height(), 2 * oneLine);
    ExportTest::keepForReview(wrapped, "subtitle-wrapped.png");
}

// Whatever the break inside a line, the line draws as its parts given as lines of their own.
TEST(SubtitleSpriteRendererTest, EveryBreakInsideALineStartsADrawnRow) {
    const SubtitleSpriteRenderer renderer(withoutOutline(), {}, 1920, 1080);
    const auto asLines = renderer.render(subtitle({"HAUT", "BAS"}));
    ASSERT_TRUE(asLines);
    // Without this check, the comparisons below would also pass if every version were drawn as a
    // single row.
    ASSERT_EQ(inkRows(asLines->image), 2);
    // "\r\n" has to count as one break, and the last three are single characters that take several
    // bytes in UTF-8, so a search byte by byte for control characters would miss them.
    for (const char* lineBreak : {"\r", "\n", "\r\n", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
        SCOPED_TRACE(lineBreak);
        const auto broken = renderer.render(subtitle({std::string("HAUT") + lineBreak + "BAS"}));
        ASSERT_TRUE(broken);
        // The image alone would not reveal a sprite that is drawn alike but placed a row higher.
        EXPECT_EQ(broken->topLeft, asLines->topLeft);
        EXPECT_EQ(broken->image, asLines->image);
    }

    // A break at a line's start or end, or beside another, makes no empty row: the picture has the
    // rows the subtitle files write.
    for (const std::vector<std::string>& lines : std::vector<std::vector<std::string>>{
             {"HAUT\r", "BAS"}, {"\r\nHAUT", "BAS\u2028"}, {"HAUT\r\n\r\nBAS\n"}, {"\vHAUT\f\u0085BAS"}}) {
        SCOPED_TRACE(lines.front());
        const auto broken = renderer.render(subtitle(lines));
        ASSERT_TRUE(broken);
        EXPECT_EQ(broken->topLeft, asLines->topLeft);
        EXPECT_EQ(broken->image, asLines->image);
    }
    // Text after a break may look like the number and timing of another subtitle; it must be drawn
    // as plain text. The doubled "\r" adds no row, so four rows remain.
    const auto forged = renderer.render(subtitle({"VRAI\r\r99\r00:00:09,000 --> 00:00:10,000\rFORGED"}));
    const auto fourRows = renderer.render(subtitle({"VRAI", "99", "00:00:09,000 --> 00:00:10,000", "FORGED"}));
    ASSERT_TRUE(forged && fourRows);
    EXPECT_EQ(inkRows(forged->image), 4);
    EXPECT_EQ(forged->image, fourRows->image);
    ExportTest::keepForReview(forged->image, "subtitle-broken-line.png");
}

TEST(SubtitleSpriteRendererTest, BoxesArePlacedByRowAlignmentAndLetterbox) {
    // The order matters: each value is the index of its edge in `measured` below.
    enum class Edge { top, bottom, left, right, middle };
    struct Case {
        const char* what;
        int row;
        SubtitleHAlignment alignment;
        std::optional<Letterbox> letterbox;
        bool compensate;
        Edge edge;
        double expected;
    };
    using A = SubtitleHAlignment;
    // Bars of 10 % take 108 rows each and leave 864. The margins are then shares of those 864: 2 %
    // is 17.28, so the bottom lies 125.28 above the picture's end, and 10 % is 86.4, so the top
    // lies at 194.4.
    const Letterbox bars{0.1, 0.1};
    const std::vector<Case> cases{
        {"bottom margin 2 %", 0, A::center, {}, true, Edge::bottom, 1080 - 21.6},
        {"row 20 sits at the bottom", 20, A::center, {}, true, Edge::bottom, 1080 - 21.6},
        {"row 255 sits at the bottom", 255, A::center, {}, true, Edge::bottom, 1080 - 21.6},
        {"top margin 10 %", 1, A::center, {}, true, Edge::top, 108},
        {"row 10 of 24", 10, A::center, {}, true, Edge::top, (10.0 / 24 + 0.01) * 1080},
        {"row 19 of 24", 19, A::center, {}, true, Edge::top, (19.0 / 24 + 0.01) * 1080},
        {"bottom inside the bars", 0, A::center, bars, true, Edge::bottom, 1080 - 125.28},
        {"top inside the bars", 1, A::center, bars, true, Edge::top, 194.4},
        {"bars ignored without compensation", 0, A::center, bars, false, Edge::bottom, 1080 - 21.6},
        {"left aligned", 0, A::left, {}, true, Edge::left, 30},
        {"right aligned", 0, A::right, {}, true, Edge::right, 1920 - 30},
        {"centred", 0, A::center, {}, true, Edge::middle, 960},
    };
    // Rows 0 and 1 stand for the bottom and top margins, and 20 and above fall to the bottom as
    // well. Between them the row is a share of the height: row 10 gives (10 / 24 + 0.01) * 1080 =
    // 460.8.
    for (const auto& c : cases) {
        SubtitleEntry entry = subtitle({"Bonjour", "tout le monde"});
        entry.verticalPosition = static_cast<std::uint8_t>(c.row);
        entry.hAlignment = c.alignment;
        SubtitleStyleProfile style = redBox();
        style.compensateLetterbox = c.compensate;
        // The limit on green keeps light text out, so what is measured is the box.
        const QRect box = boundsWhere(frame({entry}, style, marginsOf(style, c.letterbox)),
                                      [](QRgb pixel) { return qRed(pixel) >= 128 && qGreen(pixel) < 64; });
        ASSERT_FALSE(box.isEmpty()) << c.what;
        // QRect's bottom and right are the last pixels inside, hence the 1 added to get the edge:
        // a box whose last row is 1057 ends at 1058.
        const double measured[] = {double(box.top()), box.bottom() + 1.0, double(box.left()),
                                   box.right() + 1.0, (box.left() + box.right() + 1) / 2.0};
        EXPECT_NEAR(measured[static_cast<int>(c.edge)], c.expected, 1.0) << c.what;
        EXPECT_LE(box.bottom(), 1079) << c.what;
    }
}

TEST(SubtitleSpriteRendererTest, RightToLeftTextKeepsItsAlignment) {
    SubtitleEntry entry = subtitle({"\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645"});
    entry.textDirection = TextDirection::rtl;
    entry.hAlignment = SubtitleHAlignment::left;
    const QRect box = boundsWhere(frame(entry, redBox()), [](QRgb pixel) { return qRed(pixel) >= 128; });
    // Left means the left side of the picture, not the side where reading starts. Qt mirrors left
    // alignment in right-to-left layouts, which would carry this box to the other side.
    EXPECT_NEAR(box.left(), 30, 1.0);
}

TEST(SubtitleSpriteRendererTest, PaddingsCountOnlyWithTheBox) {
    const SubtitleEntry entry = subtitle({"Bonjour"});
    const auto plain = SubtitleSpriteRenderer(withoutOutline(), {}, 1920, 1080).render(entry);
    const auto boxed = SubtitleSpriteRenderer(redBox(), {}, 1920, 1080).render(entry);
    ASSERT_TRUE(plain && boxed);
    // The paddings of 12 and 6 apply on both sides and grow with the scale of 1.5: 36 pixels more
    // in width and 18 in height.
    EXPECT_DOUBLE_EQ(boxed->box.width - plain->box.width, 2 * 12 * 1.5);
    EXPECT_DOUBLE_EQ(boxed->box.height - plain->box.height, 2 * 6 * 1.5);
}

TEST(SubtitleSpriteRendererTest, NothingToDrawGivesNoSprite) {
    const SubtitleSpriteRenderer renderer(SubtitleStyleProfile::defaultStyle(), {}, 1920, 1080);
    EXPECT_FALSE(renderer.render(subtitle({"", ""})));
    // A speaker's name is enough to draw, even when the lines are empty.
    SubtitleEntry speakerOnly = subtitle({""});
    speakerOnly.speaker = "Marie";
    EXPECT_TRUE(renderer.render(speakerOnly));
}

TEST(SubtitleSpriteRendererTest, ColourOverrideOpacityShows) {
    SubtitleEntry entry = subtitle({"HHHH"});
    entry.textColorOverride = CodableColor{0, 1, 0, 0.5};
    // Half of 255 is 127.5. The outline is off because its own opacity could hide that of the
    // text.
    EXPECT_NEAR(maxAlpha(frame(entry, withoutOutline())), 128, 2);
}

TEST(SubtitleSpriteRendererTest, OutlineSurroundsTheGlyphsInItsColour) {
    const SubtitleEntry entry = subtitle({"Sous-titre"});
    const QImage outlined = frame(entry, SubtitleStyleProfile::defaultStyle());
    const QRect text = paintedBounds(frame(entry, withoutOutline()));
    const QRect halo = paintedBounds(outlined);
    EXPECT_GE(text.top() - halo.top(), 2);
    EXPECT_GE(halo.right() - text.right(), 2);
    // Light text cannot pass this test, so a pixel that is nearly opaque and dark belongs to the
    // outline.
    const QRect dark =
        boundsWhere(outlined, [](QRgb pixel) { return qAlpha(pixel) > 200 && qRed(pixel) < 40; });
    EXPECT_FALSE(dark.isEmpty());
    ExportTest::keepForReview(outlined, "subtitle-outlined.png");
}

TEST(SubtitleSpriteRendererTest, ItalicNeedsAnItalicFace) {
    SubtitleEntry upright = subtitle({"Italique"});
    SubtitleEntry italic = upright;
    italic.isItalic = true;
    EXPECT_NE(frame(upright, withoutOutline()), frame(italic, withoutOutline()));

    // This family has no italic face, and the glyphs must stay upright rather than be slanted
    // artificially.
    SubtitleStyleProfile noItalicFace = withoutOutline();
    noItalicFace.fontFamily = "Noto Sans CJK SC";
    EXPECT_EQ(frame(upright, noItalicFace), frame(italic, noItalicFace));
}

TEST(SubtitleSpriteRendererTest, UnknownFamilyDrawsTheRegularSystemFont) {
    SubtitleStyleProfile missing = withoutOutline();
    missing.fontFamily = "No Such Family";
    SubtitleStyleProfile regular = withoutOutline();
    regular.fontWeight = CodableFontWeight::regular;
    const SubtitleEntry entry = subtitle({"Repli"});
    EXPECT_EQ(frame(entry, missing), frame(entry, regular));
    // The default weight differs from regular; otherwise the equality above could not tell whether
    // the fallback drops the weight.
    EXPECT_NE(frame(entry, regular), frame(entry, withoutOutline()));
}
