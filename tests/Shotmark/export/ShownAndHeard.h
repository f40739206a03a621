#pragma once

#include "MovieProbe.h"

#include "tests/support/TestMedia.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace ExportTest {

// What a copy shows and sounds, read apart from the code: pictures as ffmpeg decodes them, beeps as ffmpeg
// hears them.

// The picture shown at `seconds`: the last one starting at or before it.
const DecodedPicture& shownAt(const std::vector<DecodedPicture>& pictures, double seconds);

// When each beep of a file's first sound starts, as ffmpeg hears it, from `origin` on the file's clock (and
// where the sound ends, if in silence: a silence ends there too).
std::vector<double> beepStarts(const std::filesystem::path& file, double origin);

// Where a file's pictures and its sound end, as ffprobe lists their packets, from `origin` on its clock.
struct StreamEnds {
    double pictures = 0;
    double sound = 0;
    double played() const { return std::max(pictures, sound); }
};
StreamEnds streamEndsOf(const std::filesystem::path& file, double origin);

// Picture n of a source is painted in colour n of 27, so that a copied picture tells which one it was; the
// colours lie far apart, as the copy may convert them with another colour matrix.
constexpr int paletteSize = 27;
TestMedia::Rgb paletteColour(int index);
// The palette colour nearest the top of a picture, where no subtitle is drawn.
int paletteIndex(const QImage& picture);

// Pictures at `rate` (ffmpeg's notation) for `seconds`, picture n in palette colour n, 320 x 180.
QString palettePictures(const QString& rate, double seconds);

// 20 s of sound, a beep of 0.1 s starting 0.02 s after each whole second, away from where any source's
// pictures change.
extern const QString beepEachSecond;


// Whether a picture shows white subtitle text in its lower part.
bool showsText(const QImage& picture);

} // namespace ExportTest
