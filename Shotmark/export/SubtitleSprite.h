#pragma once

#include "Shotmark/export/SubtitleBoxGeometry.h"

#include <QImage>
#include <QPoint>

namespace Shotmark {

// One subtitle drawn once: its box, outline and text in a premultiplied picture, and where the
// picture's top-left corner lies on the frame.
struct SubtitleSprite {
    QImage image;
    QPoint topLeft;
    PixelRect box; // the subtitle's box on the frame, without the outline that spills over it

    int top() const { return topLeft.y(); }
    int bottom() const { return topLeft.y() + image.height(); }
};

} // namespace Shotmark
