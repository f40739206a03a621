/*
 * Places a subtitle's box on the picture and its text within the box, from the measured text size.
 * Style lengths are scaled by the picture's shorter side, so a 1920x1080 picture and a 1080x1920
 * one both use 1.5. The vertical position is worked out as a distance from the bottom edge, then
 * box() turns it into a top edge.
 */
#include "Shotmark/export/SubtitleBoxGeometry.h"

#include <algorithm>

namespace Shotmark {

namespace {

constexpr double sideMargin = 20;  // reference points from the picture edge, left or right aligned
constexpr double wrapReserve = 40; // reference points kept free beside wrapped text
constexpr double rowCount = 24;
constexpr double rowNudge = 0.01;

} // namespace

SubtitleBoxGeometry::SubtitleBoxGeometry(const SubtitleStyleProfile& style, double pictureWidth,
                                         double pictureHeight)
    : style_(style), width_(pictureWidth), height_(pictureHeight),
      scale_(std::min(pictureWidth, pictureHeight) / referenceSize) {}

// Without a background there is no padding, so the box shrinks to the text and its slack.
double SubtitleBoxGeometry::horizontalPadding() const {
    return style_.backgroundEnabled ? scale_ * style_.horizontalPadding : 0.0;
}

double SubtitleBoxGeometry::verticalPadding() const {
    return style_.backgroundEnabled ? scale_ * style_.verticalPadding : 0.0;
}

double SubtitleBoxGeometry::cornerRadius() const {
    return style_.backgroundEnabled ? scale_ * style_.cornerRadius : 0.0;
}

double SubtitleBoxGeometry::wrapWidth() const {
    // At 1920x1080 without a background this leaves 1920 - 60 = 1860 pixels.
    return width_ - 2 * horizontalPadding() - wrapReserve * scale_;
}

double SubtitleBoxGeometry::boxBottomOffset(const SubtitleEntry& entry, double boxHeight,
                                            const SubtitleMarginRule& margins) const {
    const int row = entry.verticalPosition;
    // Row 0 and rows from 20 up sit on the bottom margin, whatever the box height.
    if (row == 0 || row >= 20) return margins.bottomMargin(height_);
    // Subtracting the box height puts the top edge, not the bottom one, at the top margin.
    if (row == 1) return height_ - margins.topMargin(height_) - boxHeight;
    // The row sets the top edge: row 12 at height 1080 puts it at 0.51 * 1080 = 550.8, so a
    // 100-pixel box has offset 429.2. A tall box on a low row would go negative; the clamp below
    // rests it on the picture's bottom edge.
    const double y = height_ * (1.0 - (row / rowCount + rowNudge)) - boxHeight;
    return std::max(std::min(y, height_ - boxHeight), 0.0);
}

PixelRect SubtitleBoxGeometry::box(const SubtitleEntry& entry, double textWidth, double textHeight,
                                   const SubtitleMarginRule& margins) const {
    const double boxWidth = 2 * horizontalPadding() + textWidth + textSlack;
    const double boxHeight = 2 * verticalPadding() + textHeight + textSlack;
    // Centred unless one of the two alignments below replaces it.
    double x = (width_ - boxWidth) * 0.5;
    if (entry.hAlignment == SubtitleHAlignment::left) x = sideMargin * scale_;
    if (entry.hAlignment == SubtitleHAlignment::right) x = width_ - boxWidth - sideMargin * scale_;
    const double top = height_ - boxBottomOffset(entry, boxHeight, margins) - boxHeight;
    return PixelRect{x, top, boxWidth, boxHeight};
}

// Relative to the box's corner, with the same slack as box(), so the padding is equal on opposite
// sides.
PixelRect SubtitleBoxGeometry::textFrame(double textWidth, double textHeight) const {
    return PixelRect{horizontalPadding(), verticalPadding(), textWidth + textSlack, textHeight + textSlack};
}

} // namespace Shotmark
