#pragma once

#include "Shotmark/export/WatermarkSettings.h"

#include <vector>

namespace Shotmark {

// One watermark tile: its centre in pixels (y down from the top) and its turn, clockwise, in degrees.
struct WatermarkTile {
    double centerX = 0;
    double centerY = 0;
    double clockwiseDegrees = 0;

    bool operator==(const WatermarkTile&) const = default;
};

// Where the watermark's tiles go on a picture, once its text is measured.
class WatermarkLayout {
public:
    // Added to the measured text width and height.
    static constexpr double textSlack = 8;

    WatermarkLayout(const WatermarkSettings& settings, double pictureWidth, double pictureHeight);

    double fontPixelSize() const { return scale_ * settings_.fontSize; }
    double shadowRadius() const { return 1.5 * scale_; }
    // The tiles for a tile of this size (text measured and rounded up, slack included), in drawing order.
    std::vector<WatermarkTile> tiles(double tileWidth, double tileHeight) const;

private:
    WatermarkTile corner(double tileWidth, double tileHeight) const;
    std::vector<WatermarkTile> diagonalRows(double tileWidth, double tileHeight) const;

    WatermarkSettings settings_;
    double width_;
    double height_;
    double scale_;
};

} // namespace Shotmark
