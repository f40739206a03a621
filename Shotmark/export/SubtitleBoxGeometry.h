#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleMarginRule.h"
#include "Shotmark/document/SubtitleStyleProfile.h"

namespace Shotmark {

// A rectangle in pixels of the picture, y measured down from the top edge.
struct PixelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool operator==(const PixelRect&) const = default;
};

// Where a subtitle's box and text go on a picture, once its text is measured. Lengths of the style are
// points of a 720-pixel picture, scaled by `scale`.
class SubtitleBoxGeometry {
public:
    // The reference picture size behind the scale factor: min(width, height) / 720.
    static constexpr double referenceSize = 720;
    // Added to the measured text width and height.
    static constexpr double textSlack = 4;

    SubtitleBoxGeometry(const SubtitleStyleProfile& style, double pictureWidth, double pictureHeight);

    double fontPixelSize() const { return scale_ * style_.fontSize; }
    double lineSpacing() const { return scale_ * style_.lineSpacing; }
    double horizontalPadding() const;
    double verticalPadding() const;
    double cornerRadius() const;
    double outlineWidth() const { return style_.outlineEnabled ? scale_ * style_.outlineWidth : 0.0; }
    // Text wider than this wraps.
    double wrapWidth() const;

    // The box of a text measured at this size (already rounded up to whole pixels).
    PixelRect box(const SubtitleEntry& entry, double textWidth, double textHeight,
                  const SubtitleMarginRule& margins) const;
    // The text's frame inside the box.
    PixelRect textFrame(double textWidth, double textHeight) const;
    // Distance of the box's bottom edge from the picture's bottom edge, by the subtitle's row.
    double boxBottomOffset(const SubtitleEntry& entry, double boxHeight,
                           const SubtitleMarginRule& margins) const;

private:
    SubtitleStyleProfile style_;
    double width_;
    double height_;
    double scale_;
};

} // namespace Shotmark
