#pragma once

#include "MovieProbe.h"

#include "tests/support/TestMedia.h"

#include <QImage>
#include <QString>
#include <QStringList>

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

// Where a file's pictures and its sound end, as ffprobe lists their packets, from `origin` on its clock; a
// packet the demuxer marks damaged, as one cut short by the file's end (a download cut off), is left out.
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

// Output options that keep each picture at the time its source gave it, where the source keeps only some.
extern const QStringList ownTimes;

// A source made under `beepEachSecond`: its file's name (whose extension names the container), the pictures
// (a lavfi source) and further options of its output.
struct SourceRecipe {
    const char* name;
    QString video;
    QStringList options{};
};
// Slides every 5 s under the beeps, the 4 pictures 0.04 s apart before each blending into the next: 25 a
// second while they fade.
SourceRecipe fadingSlides(const char* name);
// Makes each recipe into `folder`, x264 and AAC, in one run of ffmpeg.
void makeUnderBeeps(const std::filesystem::path& folder, const std::vector<SourceRecipe>& recipes);

// A source as the ffmpeg tools show and hear it, on the player's clock: its pictures, each beep heard before
// its sound ends, and where its streams end.
struct MeasuredSource {
    std::filesystem::path file;
    ShownMovie shown;
    std::vector<double> beeps;
    StreamEnds ends;
};
// Each recipe made into `folder`, then decoded and measured.
std::vector<MeasuredSource> madeAndMeasured(const std::filesystem::path& folder,
                                            const std::vector<SourceRecipe>& recipes);

// A measured source beside the shape of a test's table it was made from.
template <class Shape> struct SourceOf : MeasuredSource { const Shape* shape; };
// The source of each of `shapes` (made from its `recipe`), made into `folder` and measured.
template <class Shape>
std::vector<SourceOf<Shape>> madeAndMeasured(const std::filesystem::path& folder,
                                             const std::vector<Shape>& shapes) {
    std::vector<SourceRecipe> recipes;
    for (const Shape& shape : shapes)
        recipes.push_back(shape.recipe);
    auto measured = madeAndMeasured(folder, recipes);
    std::vector<SourceOf<Shape>> sources;
    for (std::size_t index = 0; index < shapes.size(); ++index)
        sources.push_back({std::move(measured[index]), &shapes[index]});
    return sources;
}

// Whether a picture shows white subtitle text in its lower part.
bool showsText(const QImage& picture);

} // namespace ExportTest
