/*
 * Collects vertical lines as runs of whole device columns, then paints them all in one pass.
 * Columns are in device pixels while top and bottom stay in points. Painting cuts the height at
 * each line's top and bottom, blends the lines of each resulting band into a single row of pixels,
 * and stretches that row over the band.
 */
#include "Shotmark/timeline/LineStrip.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Shotmark {

LineStrip::LineStrip(double width, double scale)
    : scale_(scale > 0 ? scale : 1.0), columns_(std::max(0, static_cast<int>(std::ceil(width * scale_)))) {}

void LineStrip::add(double x, double top, double bottom, PaletteColor color, double opacity,
                    double lineWidth) {
    const double pixels = lineWidth * scale_;
    const int columns = std::max(1, static_cast<int>(std::lround(pixels)));
    const int first = static_cast<int>(std::floor(x * scale_ - (columns - 1) / 2.0));
    // Rounding the width is made up for in opacity: 1.5 pixels become 2 columns at three quarters
    // of it, and half a pixel becomes 1 column at half.
    lines_.push_back({first, columns, top, bottom, color, std::min(1.0, opacity * pixels / columns)});
}

void LineStrip::addBand(double left, double right, double top, double bottom, PaletteColor color,
                        double opacity) {
    const double from = left * scale_;
    const double to = right * scale_;
    for (auto column = static_cast<int>(std::floor(from)); column < to; ++column) {
        // A band from 1.25 to 3.5 at scale 1 covers columns 1, 2 and 3 by 0.75, 1 and 0.5.
        const double covered = std::min(to, column + 1.0) - std::max(from, static_cast<double>(column));
        if (covered > 0) lines_.push_back({column, 1, top, bottom, color, opacity * covered});
    }
}

void LineStrip::addDashed(double x, double top, double bottom, PaletteColor color, double opacity,
                          double lineWidth, double on, double off) {
    // The last dash is cut at `bottom`. `on + off` must be positive, or `y` would not advance.
    for (double y = top; y < bottom; y += on + off)
        add(x, y, std::min(y + on, bottom), color, opacity, lineWidth);
}

void LineStrip::paint(QPainter& painter) const {
    std::vector<double> edges;
    edges.reserve(lines_.size() * 2);
    for (const Line& line : lines_) {
        edges.push_back(line.top);
        edges.push_back(line.bottom);
    }
    // Between two neighbouring distinct edges the set of lines does not change: lines from 0 to 10
    // and from 4 to 10 give the bands 0 to 4 and 4 to 10.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::size_t i = 0; i + 1 < edges.size(); ++i)
        paintBand(painter, edges[i], edges[i + 1]);
}

void LineStrip::paintBand(QPainter& painter, double top, double bottom) const {
    if (columns_ == 0) return;
    QImage row(columns_, 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    auto* pixels = reinterpret_cast<QRgb*>(row.scanLine(0));
    bool any = false;
    for (const Line& line : lines_) {
        if (line.top > top || line.bottom < bottom) continue;
        // Lines may start left of the image or run past its right end, so the columns are clipped
        // before `pixels` is indexed.
        for (int column = std::max(line.firstColumn, 0);
             column < std::min(line.firstColumn + line.columns, columns_); ++column) {
            // The line's colour at its opacity over what the row already holds (premultiplied).
            const QRgb under = pixels[column];
            const auto over = [&](double component, int channel) {
                return static_cast<int>(
                    std::lround(255 * component * line.opacity + channel * (1 - line.opacity)));
            };
            pixels[column] = qRgba(over(line.color.red, qRed(under)), over(line.color.green, qGreen(under)),
                                   over(line.color.blue, qBlue(under)), over(1.0, qAlpha(under)));
            any = true;
        }
    }
    if (any) painter.drawImage(QRectF(0, top, columns_ / scale_, bottom - top), row);
}

} // namespace Shotmark
