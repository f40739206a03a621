#include "Shotmark/timeline/BlockTextPainter.h"

#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LaneText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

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
        LaneText::draw(painter, text, LaneText::font(10, QFont::Normal), LaneInk::color(ColorPalette::white, 0.92),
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
            BlockTextPainter::paintEntryInfo(painter, frame, area, false, subtitle(line), std::nullopt, centreX);
        });
        EXPECT_EQ(drawn, lineAt(text, area, left)) << line;
    }
}

TEST(BlockTextPainter, APreRenderedLongLineStartsAtTheLeftOfItsBlock) {
    const SubtitleEntry entry = subtitle("Tu crois vraiment qu'il viendra ce soir avec les autres ?");
    BlockTextCache cache(1.0);
    cache.update({entry}, 1);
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
