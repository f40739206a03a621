#pragma once

#include "Shotmark/timeline/ColorPalette.h"

#include <vector>

class QPainter;

namespace Shotmark {

// Vertical lines and bands on whole device pixels, their opacity carrying what a fraction of a pixel
// of width would add (the look of thin antialiased lines). They are composited band of rows by band
// of rows into a one-row image stretched over the band, so the rasteriser blends each band once
// instead of every line apart: far cheaper for the many grid lines of the lane.
class LineStrip {
public:
    // `width` of the picture in points, `scale` device pixels per point.
    LineStrip(double width, double scale);

    // A line at `x` from `top` to `bottom`, `lineWidth` points wide; later lines lie over earlier ones.
    void add(double x, double top, double bottom, PaletteColor color, double opacity, double lineWidth);
    // A band from `left` to `right` (points), its partly covered edge pixels at a share of `opacity`.
    void addBand(double left, double right, double top, double bottom, PaletteColor color, double opacity);
    // The same line dashed from its top: `on` points drawn, `off` points left out, in turn.
    void addDashed(double x, double top, double bottom, PaletteColor color, double opacity, double lineWidth,
                   double on, double off);
    void paint(QPainter& painter) const;

private:
    struct Line {
        int firstColumn;
        int columns;
        double top;
        double bottom;
        PaletteColor color;
        double opacity;
    };

    void paintBand(QPainter& painter, double top, double bottom) const;

    double scale_;
    int columns_;
    std::vector<Line> lines_;
};

} // namespace Shotmark
