#include "Shotmark/export/WatermarkLayout.h"

#include "Shotmark/export/SubtitleBoxGeometry.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr double cornerPadding = 24; // reference points
constexpr double tileGap = 100;      // reference points between tiles of a row
constexpr double rowGap = 20;        // reference points added to five tile heights between rows
constexpr double rowAngleDegrees = 30;
constexpr double pi = 3.14159265358979323846;

} // namespace

WatermarkLayout::WatermarkLayout(const WatermarkSettings& settings, double pictureWidth, double pictureHeight)
    : settings_(settings), width_(pictureWidth), height_(pictureHeight),
      scale_(std::min(pictureWidth, pictureHeight) / SubtitleBoxGeometry::referenceSize) {}

std::vector<WatermarkTile> WatermarkLayout::tiles(double tileWidth, double tileHeight) const {
    if (settings_.position == WatermarkPosition::tiledDiagonal) return diagonalRows(tileWidth, tileHeight);
    return {corner(tileWidth, tileHeight)};
}

WatermarkTile WatermarkLayout::corner(double tileWidth, double tileHeight) const {
    const double pad = cornerPadding * scale_;
    const double margin = height_ * settings_.safeAreaMarginPercent / 100.0;
    const double left = pad + tileWidth / 2;
    const double right = width_ - pad - tileWidth / 2;
    const double top = margin + pad + tileHeight / 2;
    const double bottom = height_ - margin - pad - tileHeight / 2;
    switch (settings_.position) {
    case WatermarkPosition::topLeft:
        return {left, top, 0};
    case WatermarkPosition::topRight:
        return {right, top, 0};
    case WatermarkPosition::bottomLeft:
        return {left, bottom, 0};
    case WatermarkPosition::bottomRight:
        return {right, bottom, 0};
    default:
        return {width_ / 2, height_ / 2, 0};
    }
}

// Rows run 30 degrees below the horizontal from left to right, symmetric about the picture's centre;
// tiles whose centre falls inside the top or bottom margin are left out.
std::vector<WatermarkTile> WatermarkLayout::diagonalRows(double tileWidth, double tileHeight) const {
    const double step = tileGap * scale_ + tileWidth;
    const double rowStep = 5 * tileHeight + rowGap * scale_;
    const double diagonal = std::hypot(width_, height_);
    const long halfColumns = static_cast<long>(std::ceil(diagonal / step) + 2) / 2;
    const long halfRows = static_cast<long>(std::ceil(diagonal / rowStep) + 2) / 2;
    const double margin = height_ * settings_.safeAreaMarginPercent / 100.0;
    const double angle = rowAngleDegrees * pi / 180.0;
    std::vector<WatermarkTile> placed;
    for (long row = -halfRows; row <= halfRows; ++row) {
        for (long column = -halfColumns; column <= halfColumns; ++column) {
            const double x = width_ / 2 + column * step * std::cos(angle) + row * rowStep * std::sin(angle);
            // Measured upwards from the bottom edge, as the rows are laid out.
            const double up = height_ / 2 - column * step * std::sin(angle) + row * rowStep * std::cos(angle);
            if (up < margin || up > height_ - margin) continue;
            placed.push_back({x, height_ - up, rowAngleDegrees});
        }
    }
    return placed;
}

} // namespace Shotmark
