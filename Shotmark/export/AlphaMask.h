#pragma once

#include <QImage>

#include <vector>

namespace Shotmark {

// A coverage mask (0 to 1 per pixel) for building outlines and shadows from glyph shapes.
class AlphaMask {
public:
    AlphaMask(int width, int height);
    // The alpha channel of a premultiplied ARGB picture.
    static AlphaMask fromImage(const QImage& image);

    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const { return values_[static_cast<std::size_t>(y) * width_ + x]; }

    // Gaussian blur; the radius is the shadow radius, taken as twice the standard deviation.
    AlphaMask blurred(double radius) const;
    // Moved by whole pixels (y down); what leaves the mask is lost.
    AlphaMask shifted(int dx, int dy) const;
    // Laid over: coverage 1 − (1 − a)(1 − b).
    void cover(const AlphaMask& other);
    // Paints `color` (straight alpha) through the mask onto a premultiplied picture of the same size.
    void paint(QImage& image, const QColor& color) const;

private:
    int width_;
    int height_;
    std::vector<float> values_;
};

} // namespace Shotmark
