#include "Shotmark/timeline/BlockTextPainter.h"

#include "Shotmark/timeline/BlockFooterLayout.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LaneText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>

using namespace Shotmark;

namespace {

constexpr QSize canvas(400, 60);

SubtitleEntry subtitle(std::string line) {
    SubtitleEntry entry;
    entry.lines = {std::move(line)};
    return entry;
}

template <class Paint> QImage painted(Paint paint) {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// A short block's line as the painter is meant to place it: its left end at `left`, clipped to the
// text area.
QImage lineAt(const QString& text, const QRectF& area, double left) {
    return painted([&](QPainter& painter) {
        painter.setClipRect(area);
        LaneText::draw(painter, text, LaneText::font(10, QFont::Normal),
                       LaneInk::color(ColorPalette::white, 0.92),
                       QPointF(left, area.top() + area.height() / 2), LaneText::Anchor::leading);
    });
}

} // namespace

// A line longer than its block starts at the block's left edge and is cut at the right, so its first
// words can be read; a line that fits stays centred.
TEST(BlockTextPainter, ALongLineStartsAtTheLeftOfItsBlock) {
    const QRectF area(100, 10, 120, 30);
    const double centreX = 160;
    LaneFrame frame;
    for (const std::string line : {"Tu crois vraiment qu'il viendra ce soir avec les autres ?", "Oui"}) {
        const QString text = QString::fromStdString(line);
        const double width = QFontMetricsF(LaneText::font(10, QFont::Normal)).horizontalAdvance(text);
        const double left = width > area.width() ? area.left() : centreX - width / 2;
        const QImage drawn = painted([&](QPainter& painter) {
            BlockTextPainter::paintEntryInfo(painter, frame, area, false, subtitle(line), std::nullopt,
                                             centreX);
        });
        EXPECT_EQ(drawn, lineAt(text, area, left)) << line;
    }
}

TEST(BlockTextPainter, APreRenderedLongLineStartsAtTheLeftOfItsBlock) {
    const SubtitleEntry entry = subtitle("Tu crois vraiment qu'il viendra ce soir avec les autres ?");
    BlockTextCache cache(1.0);
    cache.update(TimelineEntries({entry}), 1);
    const auto* text = cache.find(entry);
    ASSERT_NE(text, nullptr);
    const QRectF block(90, 10, 140, 30);
    ASSERT_GT(text->line1.size.width(), block.width());
    const double inset = LaneMetrics::handleWidth + 2;
    const QImage drawn = painted([&](QPainter& painter) {
        BlockTextPainter::paintTextImages(painter, block, *text, block.center().x());
    });
    const QImage expected = painted([&](QPainter& painter) {
        painter.setClipRect(block.adjusted(inset, 0, -inset, 0));
        const QSizeF size = text->line1.size;
        painter.drawImage(QRectF(QPointF(block.left() + inset, block.center().y() - size.height() / 2), size),
                          text->line1.image);
    });
    EXPECT_EQ(drawn, expected);
}

namespace {

using Item = BlockFooterLayout::Item;

// The footer's pieces of a long subtitle, measured as the painter measures them, in a font `scale`
// times the lane's.
BlockFooterLayout::Widths footerWidths(double scale) {
    const QFontMetricsF metrics(LaneText::font(7.5 * scale, QFont::Normal, true));
    const auto width = [&](const char* text) { return metrics.horizontalAdvance(QString::fromLatin1(text)); };
    return {width("12.34s"),       width("17.5 c/s"),     width("135 car."),
            width("00:01:02,345"), width("00:01:14,690"), width("  ")};
}

} // namespace

// The figures come first, the timecodes only on wider blocks and only beside the figures: whatever
// the width of the block and wherever its centre, no piece runs into another or out of the block.
TEST(BlockFooterLayout, PiecesNeverOverlapAndFollowTheWidthThresholds) {
    constexpr double left = 100;
    for (const double scale : {1.0, 1.2}) {
        const auto widths = footerWidths(scale);
        const double figures = widths.duration + widths.speed + widths.count + 2 * widths.gap;
        const double timecodes = std::max(widths.startTime, widths.endTime) + widths.gap;
        for (const double width :
             {40., 60., 61., 80., 100., 120., 150., 180., 181., 200., 220., 240., 260., 300., 400.}) {
            // The block's centre in its middle, or at one end of a block scrolled partly out of view.
            for (const double shift : {0.0, -0.5, 0.5}) {
                SCOPED_TRACE(::testing::Message()
                             << "scale " << scale << ", width " << width << ", shift " << shift);
                const double centreX = left + width * (0.5 + shift);
                const auto placed = BlockFooterLayout::place(left, width, centreX, widths);
                std::set<Item> items;
                for (std::size_t i = 0; i < placed.size(); ++i) {
                    items.insert(placed[i].item);
                    EXPECT_GE(placed[i].left, left);
                    EXPECT_LE(placed[i].right(), left + width + 1e-9);
                    for (std::size_t j = i + 1; j < placed.size(); ++j)
                        EXPECT_TRUE(placed[i].right() <= placed[j].left ||
                                    placed[j].right() <= placed[i].left)
                            << static_cast<int>(placed[i].item) << " runs into "
                            << static_cast<int>(placed[j].item);
                }
                if (width <= 60) {
                    EXPECT_TRUE(items.empty());
                }
                if (width > 60 && figures <= width) {
                    EXPECT_TRUE(items.contains(Item::duration) && items.contains(Item::speed) &&
                                items.contains(Item::count));
                }
                if (width > 60) {
                    EXPECT_TRUE(items.contains(Item::duration));
                }
                const bool timecodeShown = items.contains(Item::startTime) || items.contains(Item::endTime);
                if (width <= 180) {
                    EXPECT_FALSE(timecodeShown);
                }
                if (width > 180 && shift == 0 && (width - figures) / 2 >= timecodes) {
                    EXPECT_TRUE(items.contains(Item::startTime) && items.contains(Item::endTime));
                }
            }
        }
    }
}
