/*
 * Paints the subtitles of a lane frame as blocks, taking what it needs from the LaneFrame and
 * keeping nothing between calls. paint works out the block zone, the first subtitle that can reach
 * the picture and the cut checks, then hands over to paintDragFrame for a live drag or to
 * paintInView otherwise. Both split the subtitles in view into narrow ones, gathered by pixel
 * column, and whole ones, and draw the columns first so that whole blocks lie on top. A block
 * drawn in full gets its level from shownLevel and its colours from lookOf, and its text goes on
 * last.
 */
#include "Shotmark/timeline/BlockPainter.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/timeline/BlockColumns.h"
#include "Shotmark/timeline/BlockGrouping.h"
#include "Shotmark/timeline/BlockTextPainter.h"
#include "Shotmark/timeline/CutSafety.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

namespace Shotmark::BlockPainter {

namespace {

using Level = ATAAIssue::Level;

constexpr double handleW = LaneMetrics::handleWidth;
constexpr double corner = LaneMetrics::corner;
// Blocks keep one second of margin on each side of the picture.
constexpr double visibleMargin = 1.0;
// Blocks ending within this of the left edge of their first pixel column are drawn together, column
// by column.
constexpr double denseWidth = 2.0;
// How far a block's marks reach out of it: the danger glow and the selection ring.
constexpr double markReach = 3.0;

// The block zone below the ruler.
struct Zone {
    // Measured after paint has taken off the ruler and one pad above and one below.
    double top;
    double height;

    QRectF row(const SubtitleEntry& entry, bool split, double x, double width) const {
        return row(!split                ? BlockSpanIndex::fullRow
                   : entry.isTopPlaced() ? BlockSpanIndex::upperRow
                                         : BlockSpanIndex::lowerRow,
                   x, width);
    }

    // The two half rows share the height left after one pad between them: with a height of 60 and
    // a pad of 4, say, each is 28 high, the upper at top and the lower at top + 32, so the lower
    // one ends exactly where a full row does.
    QRectF row(std::size_t which, double x, double width) const {
        if (which == BlockSpanIndex::fullRow) return {x, top, width, height};
        const double half = (height - LaneMetrics::blockPad) / 2;
        return {x, which == BlockSpanIndex::upperRow ? top : top + LaneMetrics::blockPad + half, width, half};
    }
};

struct Look {
    QColor fill;
    QColor border;
    double borderWidth;
};

// Left at its defaults for tiles and for runs of columns, which therefore never take the danger
// colours.
struct Edges {
    bool startInDanger = false;
    bool endInDanger = false;
    bool any() const { return startInDanger || endInDanger; }
};

// The minimum keeps very short subtitles visible, and it also catches an end before the start,
// where the product is negative and would give a rectangle turned inside out.
double blockWidth(double start, double end, const LaneFrame& frame) {
    return std::max(frame.pixelsPerSecond * (end - start), LaneMetrics::minimumBlockWidth);
}

// The tile's blocks sit on whole points.
QRectF blockRect(const Zone& zone, const SubtitleEntry& entry, bool split, double a, double b,
                 const LaneFrame& frame) {
    double x = frame.x(a);
    double w = blockWidth(a, b, frame);
    // Position and width are rounded apart, so the right edge is the sum of two rounded values: x
    // 10.4 and width 5.4 give 10 and 5, an edge at 15, although 15.8 alone would round to 16.
    if (frame.isTile()) {
        x = std::round(x);
        w = std::round(w);
    }
    return zone.row(entry, split, x, w);
}

// Picks the colours in order of rank. A validation level sets both fill and border; without one
// the placement colours hold, and the border then goes to cut danger first and to the selection
// second. Opacity is chosen apart from colour, so an error block with an edge in danger keeps its
// red border and only gets it at full strength.
Look lookOf(const LaneFrame& frame, bool topPlaced, std::optional<Level> level, bool selected,
            const Edges& edges) {
    PaletteColor fill = topPlaced ? ColorPalette::deepTeal : ColorPalette::blockFill;
    PaletteColor border = topPlaced ? ColorPalette::teal : ColorPalette::blockBorder;
    bool levelBorder = true;
    if (level == Level::error) {
        fill = ColorPalette::maroon;
        border = ColorPalette::red;
    } else if (level == Level::warning) {
        fill = ColorPalette::bronze;
        border = ColorPalette::gold;
    } else if (level == Level::info) {
        fill = ColorPalette::deepBlue;
        border = ColorPalette::lightBlue;
    } else {
        levelBorder = false;
    }
    double fillOpacity = 0.78;
    double borderOpacity = 0.65;
    if (!frame.isTile()) {
        // Playback comes before selection: once there are samples every live block fades to the
        // same faint fill, and a selected one is told apart by its thicker border and, where no
        // level sets the colour, by the accent.
        if (frame.isPlaying && !frame.samples.empty()) {
            fillOpacity = 0.15;
            borderOpacity = 0.12;
        } else if (selected) {
            fillOpacity = 0.85;
            borderOpacity = 1.0;
        } else if (edges.any()) {
            borderOpacity = 1.0;
        }
    }
    QColor borderColor = LaneInk::color(border, borderOpacity);
    if (!levelBorder && edges.any())
        borderColor = LaneInk::color(ColorPalette::cutDanger, borderOpacity);
    else if (!levelBorder && selected)
        borderColor = withOpacity(frame.accent, borderOpacity);
    return {LaneInk::color(fill, fillOpacity), borderColor, selected ? 2.0 : 1.0};
}

// Chooses between stored and live validation. Only a drag that is not a move is validated anew for
// each frame, from the entries as drawn; a move keeps showing the levels stored in the snapshot.
// With ataaLock off no block has a level, so lookOf falls back to the placement colours.
std::optional<Level> shownLevel(const LaneFrame& frame, const SubtitleEntry& entry, std::size_t index,
                                const Edges& edges) {
    if (!frame.ataaLock) return std::nullopt;
    if (frame.isTile()) {
        const auto level = frame.snapshot().level(entry.id);
        // Tiles leave info out, so such a block looks like one without a level; runLevel does the
        // same for columns and the two must agree.
        return level == Level::info ? std::nullopt : level;
    }
    if (frame.isDragging() && !frame.drag.isMove)
        return BlockGrouping::liveValidationLevel(entry, index, edges.any(), frame.drawnEntries(),
                                                  frame.norms());
    return frame.snapshot().level(entry.id);
}

void paintHandle(QPainter& painter, const QRectF& block, bool left, const QColor& color, double gripOpacity) {
    const double x = left ? block.left() : block.right() - handleW;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(x, block.top(), handleW, block.height()), corner, corner);
    // The grip is a line one point wide in the middle of the handle, over the middle half of the
    // height: in a block 40 high it starts 10 below the top and is 20 long.
    painter.fillRect(QRectF(x + handleW / 2 - 0.5, block.top() + block.height() / 4, 1, block.height() / 2),
                     LaneInk::color(ColorPalette::white, gripOpacity));
}

void paintLiveHandle(QPainter& painter, const LaneFrame& frame, const QRectF& block, bool left, bool inDanger,
                     bool selected) {
    QColor color;
    if (inDanger) {
        // The glow is the handle widened by 3 on both sides, and is painted before the handle so
        // that it shows only around it. The 3 it sticks out of the block is what markReach allows
        // for; a wider glow needs a larger markReach.
        const double glowX = left ? block.left() - 3 : block.right() - handleW - 3;
        painter.setPen(Qt::NoPen);
        painter.setBrush(LaneInk::color(ColorPalette::cutDanger, 0.5));
        painter.drawRoundedRect(QRectF(glowX, block.top(), handleW + 6, block.height()), corner, corner);
        color = LaneInk::color(ColorPalette::cutDanger, 1.0);
    } else {
        // The right end is drawn fainter than the left.
        const double opacity = frame.isPlaying ? 0.15 : (selected ? (left ? 1.0 : 0.75) : 0.3);
        color = LaneInk::color(ColorPalette::handle, opacity);
    }
    paintHandle(painter, block, left, color, left ? (selected ? 0.55 : 0.3) : (selected ? 0.4 : 0.2));
}

void paintSelectionRing(QPainter& painter, const LaneFrame& frame, const QRectF& block,
                        std::optional<Level> level) {
    if (level != Level::error && level != Level::warning) return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(LaneInk::pen(withOpacity(frame.accent, 0.8), 1.5));
    painter.drawRoundedRect(block.adjusted(-1.5, -1.5, 1.5, 1.5), corner + 1.5, corner + 1.5);
}

// Adds the colour strip along the top, the selection ring and the text bar along the bottom. Strip
// and bar are inset from the sides, so each has a least width (8 and 12) below which it is left
// out instead of shrinking to nothing.
void paintMarks(QPainter& painter, const LaneFrame& frame, const SubtitleEntry& entry, const QRectF& block,
                std::optional<Level> level, bool selected) {
    const double w = block.width();
    if (frame.norms().smeEnabled && entry.textColorOverride && w > 8) {
        const auto& c = *entry.textColorOverride;
        painter.fillRect(QRectF(block.left() + 1, block.top() + 1, w - 2, 3),
                         QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                                          static_cast<float>(c.blue), static_cast<float>(c.opacity * 0.9)));
    }
    if (selected) paintSelectionRing(painter, frame, block, level);
    // The text level is separate from the block's own level: it comes from the snapshot even
    // during a drag, and like the other it is shown only under ataaLock. Whatever is not an error
    // gets violet.
    const auto textLevel = frame.ataaLock ? frame.snapshot().textLevel(entry.id) : std::nullopt;
    if (textLevel && w > 12) {
        const auto color = *textLevel == Level::error ? ColorPalette::magenta : ColorPalette::violet;
        painter.setPen(Qt::NoPen);
        painter.setBrush(LaneInk::color(color, 0.85));
        painter.drawRoundedRect(QRectF(block.left() + 2, block.bottom() - 4, w - 4, 3), 1.5, 1.5);
    }
}

// Text comes either as ready images from the cache or drawn afresh by paintEntryInfo. Tiles use
// images only and stay without text if there are none; a live frame uses images while playing and
// otherwise draws the text, also when playing finds no image. Blocks lower than 22 get no text
// either way.
void paintText(QPainter& painter, const LaneFrame& frame, const SubtitleEntry& entry, const QRectF& block,
               std::optional<Level> level) {
    const double w = block.width();
    const double h = block.height();
    const double centreX = block.left() + w / 2;
    const auto* cached = frame.textCache != nullptr ? frame.textCache->find(entry) : nullptr;
    if (frame.isTile()) {
        if (h < 22 || !(w - 2 * handleW - 4 > 8) || !(w > 2 * handleW + 12) || cached == nullptr) return;
        painter.save();
        BlockTextPainter::paintTextImages(painter, block, *cached, centreX);
        painter.restore();
        return;
    }
    // The room for text is the part of the block inside the picture, less a handle and 4 points at
    // each end. With a handle of 6, a block from -100 to 300 in a frame 800 wide gives tx0 = 10
    // and tw = 280, while centreX stays the middle of the whole block, 100.
    const double tx0 = std::max(block.left(), 0.0) + handleW + 4;
    const double tx1 = std::min(block.right(), frame.width);
    const double tw = tx1 - tx0 - handleW - 4;
    if (tw <= 8 || w <= 2 * handleW + 12 || h < 22) return;
    painter.save();
    if (frame.isPlaying && cached != nullptr)
        BlockTextPainter::paintTextImages(painter, block, *cached, centreX);
    else
        BlockTextPainter::paintEntryInfo(painter, frame, QRectF(tx0, block.top(), tw, h), !frame.isPlaying,
                                         entry, level, centreX);
    painter.restore();
}

// Draws one subtitle in full. `index` must be the place of `entry` in frame.drawnEntries(), since
// the split row and the live neighbour check are both looked up by it.
void paintBlock(QPainter& painter, const LaneFrame& frame, const Zone& zone, const SubtitleEntry& entry,
                std::size_t index, const CutSafety& safety) {
    const auto& entries = frame.drawnEntries();
    double a = entry.timeStart;
    double b = entry.timeEnd;
    // Visual times, where the drag has one for this subtitle, only move the drawn rectangle. The
    // danger test below and the validation go on using the entry's own times.
    if (frame.isDragging() && frame.drag.visualTimes != nullptr) {
        const auto visual = frame.drag.visualTimes->find(entry.id);
        if (visual != frame.drag.visualTimes->end()) std::tie(a, b) = visual->second;
    }
    Edges edges;
    if (!frame.isTile()) {
        edges.startInDanger = safety.isInDangerZone(entry.timeStart);
        // The end is tested only when the norms ask for a check at the out point; the start is
        // tested on every live block.
        edges.endInDanger = frame.norms().cutSafetyCheckOut && safety.isInDangerZone(entry.timeEnd);
    }
    const bool selected = !frame.isTile() && frame.isSelected(entry.id);
    const auto level = shownLevel(frame, entry, index, edges);
    const Look look = lookOf(frame, entry.isTopPlaced(), level, selected, edges);
    const QRectF block = blockRect(zone, entry, entries.isSplit(index), a, b, frame);

    // The body goes first, as the marks, the handles and then the text are laid over it.
    painter.setBrush(look.fill);
    painter.setPen(LaneInk::pen(look.border, look.borderWidth));
    painter.drawRoundedRect(block, corner, corner);
    if (frame.isTile()) {
        paintHandle(painter, block, true, LaneInk::color(ColorPalette::handle, 0.45), 0.3);
        paintHandle(painter, block, false, LaneInk::color(ColorPalette::handle, 0.3), 0.2);
    } else {
        paintMarks(painter, frame, entry, block, level, selected);
        paintLiveHandle(painter, frame, block, true, edges.startInDanger, selected);
        paintLiveHandle(painter, frame, block, false, edges.endInDanger, selected);
    }
    paintText(painter, frame, entry, block, level);
}

// Subtitles after the dragged ones that the cascade has pushed get a thin outline: those of `whole`,
// drawn each over its time; the others show where they are in their pixel columns.
void paintCascadeOutlines(QPainter& painter, const LaneFrame& frame, const Zone& zone,
                          std::span<const std::size_t> whole) {
    const auto& entries = frame.drawnEntries();
    // Finds the dragged subtitle furthest along the list; only those after it can have been
    // pushed. Ids no longer in the drawn list are passed over, and if none is left there is
    // nothing to outline. dragIDs must be set, which paint has tested.
    std::optional<std::size_t> lastDragged;
    for (const auto& id : *frame.drag.dragIDs) {
        const auto index = entries.indexOf(id);
        if (index && (!lastDragged || *index > *lastDragged)) lastDragged = index;
    }
    if (!lastDragged) return;
    const auto& stored = frame.snapshot().entries();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::handle, 0.3), 1));
    for (const std::size_t i : whole) {
        const SubtitleEntry& entry = entries[i];
        if (frame.drag.dragIDs->contains(entry.id)) continue;
        const double x = frame.x(entry.timeStart);
        // Pushed means that the start now falls at another x than the stored subtitle at the same
        // place in the list. The outline takes the full height of the zone, also for a subtitle
        // drawn in a half row.
        if (i > *lastDragged && i < stored.size() && frame.x(stored[i].timeStart) != x)
            painter.drawRoundedRect(
                QRectF(x, zone.top, blockWidth(entry.timeStart, entry.timeEnd, frame), zone.height), corner,
                corner);
    }
}

// The level a run of blocks drawn together shows: as a block's, from the strongest in the run.
std::optional<Level> runLevel(const LaneFrame& frame, std::uint8_t rank) {
    const auto level = frame.ataaLock ? BlockSpanIndex::levelOf(rank) : std::nullopt;
    return frame.isTile() && level == Level::info ? std::nullopt : level;
}

// A run of pixel columns of blocks drawn together: one plain block in the colours of the strongest
// of them, the selection shown as on a block.
void paintRun(QPainter& painter, const LaneFrame& frame, const Zone& zone, std::size_t row, double x,
              double width, const BlockColumns::Cell& cell) {
    const auto level = runLevel(frame, cell.ink.level);
    const bool selected = !frame.isTile() && cell.selected;
    // One top-placed subtitle in the run is enough to give it the top-placed colours, as group is
    // then 2. No edges are passed, so a run shows no cut danger.
    const Look look = lookOf(frame, cell.ink.group > 1, level, selected, {});
    const QRectF block = zone.row(row, x, width);
    painter.setBrush(look.fill);
    painter.setPen(LaneInk::pen(look.border, look.borderWidth));
    painter.drawRect(block);
    if (selected) paintSelectionRing(painter, frame, block, level);
}

// The places in the drawn list shown as selected; tiles show no selection, a drag the dragged ones too.
std::span<const std::size_t> selectedPlaces(const LaneFrame& frame) {
    if (frame.isTile()) return {};
    if (frame.isDragging()) return frame.drag.markedPlaces;
    return frame.selection != nullptr ? frame.selection->places() : std::span<const std::size_t>();
}

// The blocks of `spans` in view: those too narrow to draw apart gathered into `columns`, the others'
// indices in list order.
std::vector<std::size_t> gatherInView(const LaneFrame& frame, const BlockSpanIndex& spans, std::size_t first,
                                      BlockColumns& columns) {
    std::vector<std::size_t> whole;
    columns.gather(spans, first, selectedPlaces(frame),
                   [&whole](std::size_t index) { whole.push_back(index); });
    return whole;
}

// Lays out the pixel columns in seconds, one per device pixel rather than per point. At 50 points
// per second, scale 2 and a scroll of 100, the first column starts at 2 s, each is 0.01 s wide, a
// frame 400 wide has 800 of them, and denseWidth comes to 0.04 s. Both divisions need
// pixelsPerSecond above zero, which paint makes sure of.
BlockColumns columnsOf(const LaneFrame& frame, double scale) {
    const int span = static_cast<int>(std::ceil(LaneMetrics::minimumBlockWidth * scale));
    return BlockColumns({frame.scrollOffset / frame.pixelsPerSecond, 1 / (frame.pixelsPerSecond * scale),
                         static_cast<int>(std::ceil(frame.width * scale)), span,
                         denseWidth / frame.pixelsPerSecond,
                         span + static_cast<int>(std::ceil(markReach * scale)) + 1},
                        true);
}

void forEachRun(
    const BlockColumns& columns, double scale,
    const std::function<void(std::size_t row, double x, double width, const BlockColumns::Cell&)>& visit) {
    for (std::size_t row = 0; row < BlockSpanIndex::rowCount; ++row)
        columns.forEachRun(row, [&](int from, int last, const BlockColumns::Cell& cell) {
            // Columns are counted in device pixels with the last one included, hence the + 1: at
            // scale 2, columns 10 to 13 become x 5 and width 2 in points.
            visit(row, from / scale, (last + 1 - from) / scale, cell);
        });
}

// Without a drag: the blocks too narrow to draw apart together per pixel column, then the others
// whole, in list order over them.
void paintInView(QPainter& painter, const LaneFrame& frame, const Zone& zone, std::size_t first,
                 const CutSafety& safety) {
    const double scale = LaneInk::deviceScale(painter);
    BlockColumns columns = columnsOf(frame, scale);
    // The places that come back are used directly in drawnEntries below, so the span index and the
    // drawn list must hold the same subtitles in the same order.
    const auto whole = gatherInView(frame, frame.snapshot().blockSpans(), first, columns);
    forEachRun(columns, scale, [&](std::size_t row, double x, double width, const BlockColumns::Cell& cell) {
        paintRun(painter, frame, zone, row, x, width, cell);
    });
    const auto& entries = frame.drawnEntries();
    for (const std::size_t index : whole)
        paintBlock(painter, frame, zone, entries[index], index, safety);
}

// The plain look of the blocks that neither move nor neighbour the selection during a drag.
struct PlainLook {
    QColor fill;
    QColor outline;

    static PlainLook of(const LaneFrame& frame, bool topPlaced, bool selected) {
        // Selection goes before placement: a selected block has the accent in either group, which
        // is why one batch is enough for all selected ones.
        if (selected) return {withOpacity(frame.accent, 0.5), withOpacity(frame.accent, 0.6)};
        return {LaneInk::color(topPlaced ? ColorPalette::darkTeal : ColorPalette::blockFill, 0.45),
                LaneInk::color(ColorPalette::handle, 0.35)};
    }
};

// During a drag: the blocks too narrow to draw apart plainly per pixel column; the others that
// neither move nor neighbour the selection as plain rectangles in three batches; the rest in full.
void paintDragFrame(QPainter& painter, const LaneFrame& frame, const Zone& zone, std::size_t first,
                    const CutSafety& safety) {
    const double scale = LaneInk::deviceScale(painter);
    BlockColumns columns = columnsOf(frame, scale);
    // Uses the spans of the drag, not those of the snapshot, so that the columns follow the
    // subtitles as they are moved.
    const auto whole = gatherInView(frame, *frame.drag.liveSpans, first, columns);
    forEachRun(columns, scale, [&](std::size_t row, double x, double width, const BlockColumns::Cell& cell) {
        const auto look = PlainLook::of(frame, cell.ink.group > 1, cell.selected);
        painter.setBrush(look.fill);
        painter.setPen(LaneInk::pen(look.outline, 1));
        painter.drawRect(zone.row(row, x, width));
    });
    const auto& entries = frame.drawnEntries();
    static const LaneSelection noSelection;
    // neighboursSelection takes a reference, so a frame without a selection passes an empty one
    // that is built once and shared.
    const LaneSelection& selection = frame.selection != nullptr ? *frame.selection : noSelection;
    std::vector<std::size_t> full;
    std::vector<std::size_t> still;
    for (const std::size_t i : whole) {
        // Dragged subtitles are drawn in full at all times, neighbours of the selection only while
        // not playing; during playback those fall in with the plain ones and save the cost of
        // handles and text.
        const bool neighbour = !frame.isPlaying && BlockGrouping::neighboursSelection(entries, i, selection);
        (neighbour || frame.drag.dragIDs->contains(entries[i].id) ? full : still).push_back(i);
    }
    // One path per look turns any number of still blocks into a single fill and a single stroke
    // each, instead of a change of pen and brush per block.
    QPainterPath plain;
    QPainterPath top;
    QPainterPath selected;
    for (const std::size_t i : still) {
        const SubtitleEntry& entry = entries[i];
        const QRectF rect = zone.row(entry, entries.isSplit(i), frame.x(entry.timeStart),
                                     blockWidth(entry.timeStart, entry.timeEnd, frame));
        (frame.isSelected(entry.id) ? selected : entry.isTopPlaced() ? top : plain).addRect(rect);
    }
    const auto batch = [&](const QPainterPath& path, const PlainLook& look) {
        if (path.isEmpty()) return;
        painter.fillPath(path, look.fill);
        painter.strokePath(path, LaneInk::pen(look.outline, 1));
    };
    batch(plain, PlainLook::of(frame, false, false));
    batch(top, PlainLook::of(frame, true, false));
    batch(selected, PlainLook::of(frame, false, true));
    // The full blocks come after the batches, so a dragged block stays visible where it passes
    // over a still one.
    for (const std::size_t i : full)
        paintBlock(painter, frame, zone, entries[i], i, safety);
    if (frame.drag.isMove && frame.drag.cascadeMode) paintCascadeOutlines(painter, frame, zone, whole);
}

} // namespace

void paint(QPainter& painter, const LaneFrame& frame) {
    const Zone zone{LaneMetrics::rulerHeight + LaneMetrics::blockPad,
                    frame.height - LaneMetrics::rulerHeight - 2 * LaneMetrics::blockPad};
    // Written as a negated test so that a scale that is not a number is turned away along with
    // zero and negative ones, before anything divides by it.
    if (zone.height <= 8 || !(frame.pixelsPerSecond > 0)) return;
    // Drawing starts at the first subtitle that ends at or after the left edge less the margin, so
    // one that began earlier but still reaches into the picture is kept.
    const std::size_t first =
        frame.drawnEntries().firstEndingAtOrAfter(frame.visibleSeconds(visibleMargin).first);
    const CutSafety safety(frame.norms(), frame.snapshot().sortedCutPoints());
    // Tiles take the ordinary path even while a drag goes on. dragIDs is tested here once, as
    // paintDragFrame and the outlines read through it without a test of their own.
    const bool dragging = frame.isDragging() && !frame.isTile() && frame.drag.dragIDs != nullptr;
    if (dragging)
        paintDragFrame(painter, frame, zone, first, safety);
    else
        paintInView(painter, frame, zone, first, safety);
}

} // namespace Shotmark::BlockPainter
