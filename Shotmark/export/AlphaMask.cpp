/*
 * Holds coverage as one float per pixel, row after row, and carries it from an image's alpha
 * channel to painted colour. Blurring and shifting return new masks of the same size, while cover
 * merges another mask into this one in place. cover and paint don't compare sizes, so the caller
 * must pass a mask or picture that matches.
 */
#include "Shotmark/export/AlphaMask.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// Reaches three standard deviations to each side, at least one pixel: sigma 2 gives a reach of 6
// and 13 weights. Dividing by the sum makes the weights total 1, so fully covered areas keep their
// coverage. Sigma must be above zero.
std::vector<float> gaussianKernel(double sigma) {
    const int reach = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<float> kernel(2 * reach + 1);
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[i + reach] = static_cast<float>(weight);
        sum += weight;
    }
    for (auto& weight : kernel)
        weight = static_cast<float>(weight / sum);
    return kernel;
}

} // namespace

AlphaMask::AlphaMask(int width, int height)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height, 0.0f) {}

AlphaMask AlphaMask::fromImage(const QImage& image) {
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    AlphaMask mask(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            mask.values_[static_cast<std::size_t>(y) * mask.width_ + x] =
                static_cast<float>(qAlpha(row[x])) / 255.0f;
    }
    return mask;
}

AlphaMask AlphaMask::blurred(double radius) const {
    // Zero, negative and NaN radii return a plain copy, which keeps a zero sigma out of the
    // kernel's division.
    if (!(radius > 0)) return *this;
    const auto kernel = gaussianKernel(radius / 2);
    const int reach = static_cast<int>(kernel.size() / 2);
    // A Gaussian separates into a pass along rows and one along columns, so each pixel costs two
    // kernel lengths instead of a kernel squared.
    AlphaMask across(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const float* source = &values_[static_cast<std::size_t>(y) * width_];
        float* target = &across.values_[static_cast<std::size_t>(y) * width_];
        for (int x = 0; x < width_; ++x) {
            float sum = 0;
            for (int k = -reach; k <= reach; ++k) {
                const int from = x + k;
                // Pixels outside count as empty and the weights aren't rescaled, so coverage fades
                // towards the mask's edges.
                if (from >= 0 && from < width_) sum += source[from] * kernel[k + reach];
            }
            target[x] = sum;
        }
    }
    AlphaMask result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        float* target = &result.values_[static_cast<std::size_t>(y) * width_];
        // Adds whole weighted rows into the target, which relies on the new mask starting at zero.
        for (int k = -reach; k <= reach; ++k) {
            const int from = y + k;
            if (from < 0 || from >= height_) continue;
            const float* source = &across.values_[static_cast<std::size_t>(from) * width_];
            const float weight = kernel[k + reach];
            for (int x = 0; x < width_; ++x)
                target[x] += source[x] * weight;
        }
    }
    return result;
}

AlphaMask AlphaMask::shifted(int dx, int dy) const {
    AlphaMask result(width_, height_);
    // The bounds keep both y and y - dy inside the mask: with height 10, dy 3 fills rows 3 to 9
    // from 0 to 6. A shift of the full size or more leaves the result empty.
    for (int y = std::max(0, dy); y < std::min(height_, height_ + dy); ++y) {
        const float* source = &values_[static_cast<std::size_t>(y - dy) * width_];
        float* target = &result.values_[static_cast<std::size_t>(y) * width_];
        for (int x = std::max(0, dx); x < std::min(width_, width_ + dx); ++x)
            target[x] = source[x - dx];
    }
    return result;
}

void AlphaMask::cover(const AlphaMask& other) {
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i] = 1.0f - (1.0f - values_[i]) * (1.0f - other.values_[i]);
}

void AlphaMask::paint(QImage& image, const QColor& color) const {
    const float red = static_cast<float>(color.redF());
    const float green = static_cast<float>(color.greenF());
    const float blue = static_cast<float>(color.blueF());
    const float opacity = static_cast<float>(color.alphaF());
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float* coverage = &values_[static_cast<std::size_t>(y) * width_];
        for (int x = 0; x < width_; ++x) {
            const float alpha = std::clamp(coverage[x], 0.0f, 1.0f) * opacity;
            if (alpha <= 0) continue;
            const QRgb under = row[x];
            const float keep = 1.0f - alpha;
            const auto mix = [&](float over, int below) {
                // The colour is multiplied by alpha here, but the pixel below is already
                // premultiplied and only needs scaling by keep. White at alpha 0.5 over opaque
                // black gives 128 per channel and alpha 255.
                return static_cast<int>(std::lround(over * alpha * 255.0f + below * keep));
            };
            row[x] = qRgba(mix(red, qRed(under)), mix(green, qGreen(under)), mix(blue, qBlue(under)),
                           static_cast<int>(std::lround(alpha * 255.0f + qAlpha(under) * keep)));
        }
    }
}

} // namespace Shotmark
