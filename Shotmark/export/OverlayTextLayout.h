#pragma once

#include <QFont>
#include <QImage>
#include <QTextLayout>

#include <memory>

namespace Shotmark {

// Text laid out for the exports: lines wrapped at a width, each line's height the font's line spacing
// (ascent, descent and leading) plus an extra gap between lines, lines aligned within a frame width.
class OverlayTextLayout {
public:
    struct Options {
        Qt::Alignment alignment = Qt::AlignHCenter;
        bool rightToLeft = false;
        double wrapWidth = 0;
        double extraLineSpacing = 0;
    };

    OverlayTextLayout(const QString& text, const QFont& font, const Options& options);

    // The widest line and the height of all lines, rounded up to whole pixels.
    double width() const { return width_; }
    double height() const { return height_; }
    // Draws the lines with their top-left at `origin`, aligned within `frameWidth`, in `color`.
    void draw(QImage& image, QPointF origin, double frameWidth, const QColor& color) const;

private:
    Options options_;
    QImage device_;
    std::unique_ptr<QTextLayout> layout_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace Shotmark
