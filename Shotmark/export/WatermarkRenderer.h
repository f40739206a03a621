#pragma once

#include "Shotmark/export/WatermarkSettings.h"

#include <QImage>

#include <string>

namespace Shotmark {

// The watermark of a burned-in export, drawn once over a transparent frame: its text in the system
// font, semibold, over a black shadow, in one corner, in the centre or in tilted rows over the picture.
class WatermarkRenderer {
public:
    // The whole frame, with the rows it covers; a null image when it cannot be made.
    struct Picture {
        QImage image;
        int top = 0;
        int bottom = 0;
    };

    static Picture render(const std::string& text, const WatermarkSettings& settings, int frameWidth,
                          int frameHeight);

private:
    static QImage tile(const std::string& text, const WatermarkSettings& settings, double fontPixelSize,
                       double shadowRadius, double frameWidth);
};

} // namespace Shotmark
