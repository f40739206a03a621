#pragma once

#include "Shotmark/document/Letterbox.h"

#include <optional>

namespace Shotmark {

// How far subtitles keep from the picture's bottom and top edges: the style's percentages, measured
// inside the letterbox bars when compensation is on. A plain copy, so an export taken on a worker
// keeps the margins of the moment it started.
struct SubtitleMarginRule {
    double verticalMarginPercent = 2;
    double topMarginPercent = 10;
    bool compensateLetterbox = true;
    std::optional<Letterbox> letterbox;

    // Pixels between a bottom (top) subtitle's box and the bottom (top) edge of a picture this high.
    double bottomMargin(double pictureHeight) const;
    double topMargin(double pictureHeight) const;

    bool operator==(const SubtitleMarginRule&) const = default;
};

} // namespace Shotmark
