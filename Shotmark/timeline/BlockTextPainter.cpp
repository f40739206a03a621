/*
 * Draws the text of a subtitle block, either live from the entry or from line images made earlier.
 * The live path picks a layout by height: from 50 points the full one, from 22 a single row, and
 * below that nothing. The image path uses the same centring and the same height fractions, so a
 * line keeps its place when a block changes from one path to the other. Both paths narrow the
 * painter's clip and leave it narrowed.
 */
#include "Shotmark/timeline/BlockTextPainter.h"

#include "Shotmark/timeline/BlockFigures.h"
#include "Shotmark/timeline/BlockFooterLayout.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneLine.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LaneText.h"

#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace Shotmark::BlockTextPainter {

namespace {

using LaneText::Anchor;
using Level = ATAAIssue::Level;

// Blocks this tall show the header, both lines and the figures.
constexpr double tallBlock = 50.0;

// A line is centred on the block while it fits; a longer one starts at the left edge of its room and
// is cut at the right, so its first words can be read.
double lineLeft(double width, double centreX, double roomLeft) {
    return std::max(roomLeft, centreX - width / 2);
}

// Draws one line of the subtitle, vertically centred on `centreY`.
void drawLine(QPainter& painter, const QString& text, const QFont& font, const QColor& color, double centreX,
              double roomLeft, double centreY) {
    // The width is measured with the font that draws the text, so weight and italics count in the
    // centring.
    const double left = lineLeft(QFontMetricsF(font).horizontalAdvance(text), centreX, roomLeft);
    LaneText::draw(painter, text, font, color, QPointF(left, centreY), Anchor::leading);
}

QColor handle(double opacity) {
    return LaneInk::color(ColorPalette::handle, opacity);
}
QColor white(double opacity) {
    return LaneInk::color(ColorPalette::white, opacity);
}

QString positionText(const SubtitleEntry& entry) {
    return localized("#%lld", {std::to_string(entry.position)});
}

// The text stays empty because the glyph is the content; the font is there to carry the size.
LaneText::Run glyphRun(BlockGlyph glyph, double size, const QColor& color) {
    return {QString(), LaneText::font(size, QFont::Normal), color, glyph};
}

// Builds the header from left to right: the number, then a mark for the shown level, then the text
// mark. Each mark brings its own space before it, so a header without marks is the bare number
// with nothing trailing.
std::vector<LaneText::Run> headerRuns(const LaneFrame& frame, const SubtitleEntry& entry,
                                      std::optional<Level> shownLevel) {
    // These fonts are the same for every block, so they are built once, on the first call.
    // Building them at program start would be too early, as Qt fonts need the application object.
    static const QFont numberFont = LaneText::font(8, QFont::DemiBold, true);
    static const QFont spaceFont = LaneText::font(7, QFont::Normal);
    static const QFont markFont = LaneText::font(7, QFont::Black);
    std::vector<LaneText::Run> runs{{positionText(entry), numberFont, handle(0.7), std::nullopt}};
    // Transparent, since only its width matters: it keeps the marks apart.
    const LaneText::Run space{QStringLiteral(" "), spaceFont, Qt::transparent, std::nullopt};
    // An empty level equals neither value, so it adds no mark.
    if (shownLevel == Level::error) {
        runs.push_back(space);
        runs.push_back(glyphRun(BlockGlyph::errorMark, 7, LaneInk::color(ColorPalette::systemRed, 0.85)));
    } else if (shownLevel == Level::warning) {
        runs.push_back(space);
        runs.push_back(
            glyphRun(BlockGlyph::warningMark, 7, LaneInk::color(ColorPalette::systemOrange, 0.85)));
    }
    // Looked up only while `ataaLock` is on. It is independent of the shown level, so a header can
    // carry both marks.
    const auto textLevel = frame.ataaLock ? frame.snapshot().textLevel(entry.id) : std::nullopt;
    if (textLevel) {
        runs.push_back(space);
        const auto color = *textLevel == Level::error ? ColorPalette::magenta : ColorPalette::violet;
        runs.push_back({localized("T"), markFont, LaneInk::color(color, 0.9), std::nullopt});
    }
    return runs;
}

// Holds no size or spacing, because the tall layout draws flags at 8 with a step of 12 and the
// short one at 7 with a step of 10.
struct Flag {
    BlockGlyph glyph;
    QColor color;
};

// The lock, dialogue and italic flags of a subtitle, in drawing order from the right.
std::vector<Flag> flagsOf(const SubtitleEntry& entry) {
    // The order decides the place: the first flag added sits at the right edge. An unset flag adds
    // nothing and so leaves no gap.
    std::vector<Flag> flags;
    if (entry.isCascadeLocked)
        flags.push_back({BlockGlyph::lock, LaneInk::color(ColorPalette::systemOrange, 0.9)});
    if (entry.isDialog) flags.push_back({BlockGlyph::dialog, white(0.6)});
    if (entry.isItalic) flags.push_back({BlockGlyph::italic, white(0.6)});
    return flags;
}

// Works inwards from the right edge. With lock, italic and left alignment set, the glyphs sit 0,
// 12 and 24 points from the edge, and a row number follows at 38.
void paintTallGlyphs(QPainter& painter, const LaneFrame& frame, const SubtitleEntry& entry,
                     QPointF rightTop) {
    double offset = 0;
    // The offset moves on after drawing, so `step` is the room given to the glyph just placed, not
    // to the next one.
    const auto place = [&](BlockGlyph glyph, double size, const QColor& color, double step) {
        LaneText::drawRuns(painter, {glyphRun(glyph, size, color)}, rightTop - QPointF(offset, 0),
                           Anchor::topTrailing);
        offset += step;
    };
    for (const Flag& flag : flagsOf(entry))
        place(flag.glyph, 8, flag.color, 12);
    // Alignment and row are shown only under norms with this setting on; the flags above do not
    // depend on it.
    if (!frame.norms().smeEnabled) return;
    const QColor cyan = LaneInk::color(ColorPalette::systemCyan, 0.75);
    if (entry.hAlignment == SubtitleHAlignment::left) place(BlockGlyph::alignLeft, 8.5, cyan, 14);
    if (entry.hAlignment == SubtitleHAlignment::right) place(BlockGlyph::alignRight, 8.5, cyan, 14);
    // Zero shows no row. Row 11 is drawn with an up arrow and row 12 with a down arrow.
    if (entry.verticalPosition != 0) {
        static const QFont rowFont = LaneText::font(8.5, QFont::DemiBold, true);
        const QString arrow =
            entry.verticalPosition > 11 ? QStringLiteral("\u2193") : QStringLiteral("\u2191");
        // The row number comes last because its width varies with its digits; nothing after it
        // needs to know where it ends.
        LaneText::draw(painter, arrow + QString::number(entry.verticalPosition), rowFont, cyan,
                       rightTop - QPointF(offset, 0), Anchor::topTrailing);
    }
}

QColor figureColor(BlockFigures::Tone tone) {
    // There is no default case, so a compiler can warn when a tone is added without a colour here.
    switch (tone) {
    case BlockFigures::Tone::farOver:
        return LaneInk::color(ColorPalette::systemRed);
    case BlockFigures::Tone::over:
        return LaneInk::color(ColorPalette::systemOrange);
    case BlockFigures::Tone::plain:
        break;
    }
    return handle(0.55);
}

// The figures and timecodes under a tall block, each piece where the footer layout puts it.
void paintFooter(QPainter& painter, const LaneFrame& frame, const SubtitleEntry& entry, const QRectF& area,
                 double centreX) {
    static const QFont footerFont = LaneText::font(7.5, QFont::Normal, true);
    using FramewrightCore::TimecodeFormatter::srtTimestamp;
    // The tones are worked out together with the numbers, so the colours below always belong to
    // the values shown.
    const auto figures = BlockFigures::of(entry, frame.norms(), frame.ataaLock);
    // In the order of BlockFooterLayout::Item.
    const std::pair<QString, QColor> pieces[] = {
        {QString::number(figures.duration, 'f', 2) + QStringLiteral("s"), handle(0.55)},
        {QString::number(figures.readingSpeed, 'f', 1) + QStringLiteral(" c/s"),
         figureColor(figures.speedTone)},
        {localized("%lld car.", {std::to_string(figures.characters)}), figureColor(figures.countTone)},
        {QString::fromStdString(srtTimestamp(entry.timeStart)), handle(0.55)},
        {QString::fromStdString(srtTimestamp(entry.timeEnd)), handle(0.4)}};
    const QFontMetricsF metrics(footerFont);
    // The item's value is the index into `pieces`. If the two orders differed, a width would be
    // measured from one figure and used to place another.
    const auto width = [&](BlockFooterLayout::Item item) {
        return metrics.horizontalAdvance(pieces[static_cast<std::size_t>(item)].first);
    };
    using Item = BlockFooterLayout::Item;
    // The last width is the gap between pieces, two spaces in the footer's own font.
    const BlockFooterLayout::Widths widths{
        width(Item::duration),  width(Item::speed),   width(Item::count),
        width(Item::startTime), width(Item::endTime), metrics.horizontalAdvance(QStringLiteral("  "))};
    const double bottom = area.bottom() - 5;
    // Only the pieces the layout returns are drawn, each from its left edge and all on one bottom
    // line.
    for (const auto& placed : BlockFooterLayout::place(area.left(), area.width(), centreX, widths)) {
        const auto& [text, color] = pieces[static_cast<std::size_t>(placed.item)];
        LaneText::draw(painter, text, footerFont, color, QPointF(placed.left, bottom), Anchor::bottomLeading);
    }
}

void paintLineCount(QPainter& painter, const SubtitleEntry& entry, QPointF rightTop, double size,
                    double opacity) {
    // Blocks show two lines at most, so the count appears from the third line on. It is the total:
    // three lines give 3, not the one left out.
    if (entry.lines.size() <= 2) return;
    // Not static like the other fonts, because the two layouts pass different sizes and a kept
    // font would hold the first one.
    const QFont countFont = LaneText::font(size, QFont::Bold, true);
    LaneText::draw(painter, localized("%lldL", {std::to_string(entry.lines.size())}), countFont,
                   white(opacity), rightTop, Anchor::topTrailing);
}

// Without `details` only the lines and the line count are drawn. In an area 100 high, a single
// line is centred at 50, and two lines at 36 and 63 below the top.
void paintTall(QPainter& painter, const LaneFrame& frame, const QRectF& area, bool details,
               const SubtitleEntry& entry, std::optional<Level> shownLevel, double centreX) {
    const double y = area.top();
    const double h = area.height();
    if (details) {
        LaneText::drawRuns(painter, headerRuns(frame, entry, shownLevel), QPointF(area.left(), y + 5),
                           Anchor::topLeading);
        paintTallGlyphs(painter, frame, entry, QPointF(area.right(), y + 5));
    }
    // An empty first line becomes a space, so a second line keeps its lower place and does not
    // move up.
    const QString line1 = !entry.lines.empty() && !entry.lines[0].empty() ? LaneLine::shown(entry.lines[0])
                                                                          : QStringLiteral(" ");
    const QString line2 = entry.lines.size() > 1 ? LaneLine::shown(entry.lines[1]) : QString();
    drawLine(painter, line1, LaneText::font(11, QFont::Medium, false, entry.isItalic), white(0.95), centreX,
             area.left(), y + (line2.isEmpty() ? 0.5 : 0.36) * h);
    if (!line2.isEmpty())
        drawLine(painter, line2, LaneText::font(11, QFont::Normal, false, entry.isItalic), white(0.75),
                 centreX, area.left(), y + 0.63 * h);
    paintLineCount(painter, entry, QPointF(area.right() - 4, y + 4), 7.5, 0.7);
    if (details) paintFooter(painter, frame, entry, area, centreX);
}

// Takes the first line with text among the first two, as there is room for one row. If both are
// empty the number stands in, so the block is never blank.
QString shortLine(const SubtitleEntry& entry) {
    if (!entry.lines.empty() && !entry.lines[0].empty()) return LaneLine::shown(entry.lines[0]);
    if (entry.lines.size() > 1 && !entry.lines[1].empty()) return LaneLine::shown(entry.lines[1]);
    return QStringLiteral("#") + QString::number(entry.position);
}

void paintShort(QPainter& painter, const QRectF& area, bool details, const SubtitleEntry& entry,
                double centreX) {
    const double middle = area.top() + 0.5 * area.height();
    drawLine(painter, shortLine(entry), LaneText::font(10, QFont::Normal, false, entry.isItalic), white(0.92),
             centreX, area.left(), middle);
    paintLineCount(painter, entry, QPointF(area.right() - 3, area.top() + 2), 7, 0.6);
    if (!details) return;
    // Flags share the row's middle height and step inwards by 10, so lock and italic sit at the
    // edge and 10 points in from it.
    double offset = 0;
    for (const Flag& flag : flagsOf(entry)) {
        LaneText::drawRuns(painter, {glyphRun(flag.glyph, 7, flag.color)},
                           QPointF(area.right() - offset, middle), Anchor::trailing);
        offset += 10;
    }
}

void placeLine(QPainter& painter, const BlockTextCache::Line& line, double centreX, double roomLeft,
               double centreY) {
    const double left = lineLeft(line.size.width(), centreX, roomLeft);
    painter.drawImage(QRectF(QPointF(left, centreY - line.size.height() / 2), line.size), line.image);
}

} // namespace

void paintEntryInfo(QPainter& painter, const LaneFrame& frame, const QRectF& textArea, bool details,
                    const SubtitleEntry& entry, std::optional<ATAAIssue::Level> shownLevel, double centreX) {
    // Intersecting keeps whatever clip the caller has set. The clip is what cuts a long line at
    // the right, since lines are drawn at their full length.
    painter.setClipRect(textArea, Qt::IntersectClip);
    if (textArea.height() >= tallBlock)
        paintTall(painter, frame, textArea, details, entry, shownLevel, centreX);
    else if (textArea.height() >= 22)
        paintShort(painter, textArea, details, entry, centreX);
}

void paintTextImages(QPainter& painter, const QRectF& block, const BlockTextCache::CachedEntry& text,
                     double centreX) {
    // The whole block comes in here, not the area between the handles as in the live path, so the
    // handles are taken off first.
    const double inset = LaneMetrics::handleWidth + 2;
    const double left = block.left() + inset;
    painter.setClipRect(QRectF(left, block.top(), block.width() - 2 * inset, block.height()),
                        Qt::IntersectClip);
    const double y = block.top();
    const double h = block.height();
    // A low block shows its first line alone even when a second image exists. The limit and the
    // fractions must stay equal to those of the live layout, or text would jump when playback
    // starts.
    if (h < tallBlock || !text.line2) {
        placeLine(painter, text.line1, centreX, left, y + 0.5 * h);
        return;
    }
    placeLine(painter, text.line1, centreX, left, y + 0.36 * h);
    placeLine(painter, *text.line2, centreX, left, y + 0.63 * h);
}

} // namespace Shotmark::BlockTextPainter
