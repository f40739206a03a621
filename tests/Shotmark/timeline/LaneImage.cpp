/*
 * Renders a lane frame off screen and supplies the colour arithmetic for checking its pixels:
 * over() works out the expected blend, and near() compares it with the painted colour, leaving
 * room for rounding.
 */
#include "LaneImage.h"

#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LanePainter.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace TimelineTesting {

QImage paintLane(const Shotmark::LaneFrame& frame, Shotmark::StripTileCache* tiles) {
    QImage image(static_cast<int>(frame.width), static_cast<int>(frame.height),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; magenta makes a spot that the painter leaves out stand
    // out.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    Shotmark::LanePainter::paint(painter, frame, tiles);
    return image;
}

QColor over(QColor color, double opacity, QColor under) {
    // Channels run from 0 to 1 here. White at 0.05 over black gives 12.75, rounded to 13.
    const auto mixChannel = [&](double top, double bottom) {
        return static_cast<int>(std::lround((top * opacity + bottom * (1 - opacity)) * 255));
    };
    return QColor(mixChannel(color.redF(), under.redF()), mixChannel(color.greenF(), under.greenF()),
                  mixChannel(color.blueF(), under.blueF()));
}

QColor over(Shotmark::PaletteColor color, double opacity, QColor under) {
    return over(opaque(color), opacity, under);
}

QColor opaque(Shotmark::PaletteColor color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue));
}

// The tolerance is inclusive, so a difference of exactly 3 passes by default; alpha is not
// compared.
bool near(QColor actual, QColor expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// An unweighted sum from 0 to 765, not a perceived lightness.
int brightness(QColor color) {
    return color.red() + color.green() + color.blue();
}

std::string describe(QColor color) {
    return "(" + std::to_string(color.red()) + ", " + std::to_string(color.green()) + ", " +
           std::to_string(color.blue()) + ")";
}

} // namespace TimelineTesting
