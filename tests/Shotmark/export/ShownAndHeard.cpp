/*
 * Makes test films with ffmpeg and measures what they show and sound like, so that an export can
 * be compared with its source. Each picture's flat colour encodes its frame number and a beep
 * marks each second, so both can be read back from a decoded file. madeAndMeasured ties this
 * together: it makes the files, decodes the pictures, then finds the beeps and stream ends. Beeps
 * and stream ends are counted from the origin the player view reports.
 */
#include "ShownAndHeard.h"

#include "OverlayPictureProbe.h"

#include "tests/FramewrightPlayer/PlayerView.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ExportTest {

// Finds the first timed picture after the moment and steps back one. With pictures at 0, 0.04 and
// 0.08, the moment 0.05 gives the one at 0.04. The small margin makes a moment equal to a
// picture's time give that picture despite rounding. Before the first picture the first is
// returned, after the last the last; the list must not be empty.
const DecodedPicture& shownAt(const std::vector<DecodedPicture>& pictures, double seconds) {
    const auto after = std::find_if(pictures.begin(), pictures.end(), [&](const DecodedPicture& picture) {
        return picture.timed && picture.time > seconds + 1e-6;
    });
    return after == pictures.begin() ? *after : *std::prev(after);
}

// A beep starts where a silence ends, which silencedetect reports on standard error. A beep is
// found only after at least 0.05 s of silence. The -copyts option keeps the file's own times, so
// subtracting the origin is right.
std::vector<double> beepStarts(const std::filesystem::path& file, double origin) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostats", "-threads", "1", "-copyts", "-i",
                            QString::fromStdString(file.string()), "-map", "0:a:0", "-af",
                            "silencedetect=noise=0.05:d=0.05", "-f", "null", "-"});
    ffmpeg.waitForFinished(120000);
    EXPECT_EQ(ffmpeg.exitCode(), 0) << file;
    std::vector<double> starts;
    const QRegularExpression silenceEnd("silence_end: ([0-9.]+)");
    for (auto match = silenceEnd.globalMatch(ffmpeg.readAllStandardError()); match.hasNext();)
        starts.push_back(match.next().captured(1).toDouble() - origin);
    return starts;
}

StreamEnds streamEndsOf(const std::filesystem::path& file, double origin) {
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-fflags", "+discardcorrupt", "-show_entries",
                              "packet=codec_type,pts_time,duration_time", "-of", "csv=p=0",
                              QString::fromStdString(file.string())});
    ffprobe.waitForFinished(120000);
    EXPECT_EQ(ffprobe.exitCode(), 0) << file;
    StreamEnds ends;
    for (const QString& line : QString(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(',');
        if (fields.size() < 3) continue;
        const double end = fields[1].toDouble() + fields[2].toDouble() - origin;
        double& kept = fields[0] == "video" ? ends.pictures : ends.sound;
        // Packets come in file order, and reordered pictures can put the latest one before the
        // last packet, so the largest end is kept.
        kept = std::max(kept, end);
    }
    return ends;
}

// The index is written in base 3, one digit per channel, lowest digit in red. Index 5 has the
// digits 2, 1 and 0 and gives 180, 100 and 20. The colours repeat after 27.
TestMedia::Rgb paletteColour(int index) {
    const auto level = [](int step) { return static_cast<std::uint8_t>(20 + 80 * (step % 3)); };
    return {level(index), level(index / 3), level(index / 9)};
}

int paletteIndex(const QImage& picture) {
    // Sampled near the top, clear of the lower quarter where showsText looks for text.
    const QRgb sample = picture.pixel(picture.width() / 2, picture.height() / 8);
    int nearest = 0;
    int nearestDistance = std::numeric_limits<int>::max();
    for (int index = 0; index < paletteSize; ++index) {
        const TestMedia::Rgb colour = paletteColour(index);
        // Two palette colours differ by at least 80 in this sum, so encoding may shift a sample by
        // less than 40 in total and the right index is still the nearest.
        const int distance = std::abs(qRed(sample) - colour.red) + std::abs(qGreen(sample) - colour.green) +
                             std::abs(qBlue(sample) - colour.blue);
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The expressions repeat paletteColour with the frame number N as index; change both together, or
// paletteIndex reads wrong numbers.
QString palettePictures(const QString& rate, double seconds) {
    // Painted small and scaled up, so that each picture is one flat colour.
    return QString("color=c=black:s=32x18:r=%1:d=%2,").arg(rate).arg(seconds) +
           "format=rgb24,geq=r='20+80*mod(N,3)':g='20+80*mod(floor(N/3),3)':b='20+80*mod(floor(N/9),3)',"
           "scale=320:180:flags=neighbor";
}

// The tone sounds from 0.02 to 0.12 s of each second, for 20 s.
const QString beepEachSecond =
    "aevalsrc='if(between(mod(t,1),0.02,0.12),0.5*sin(2*PI*1000*t),0)':s=48000:d=20";

// Passes each picture on with its own time, so ffmpeg doesn't fill the gaps that select leaves.
const QStringList ownTimes{"-vsync", "passthrough"};

// At 25 pictures a second, each 5 s block of 125 keeps picture 0 and pictures 121 to 124. The
// first stands for 4.84 s, then four follow in quick succession: 20 pictures in 20 s.
SourceRecipe fadingSlides(const char* name) {
    return {name, palettePictures("25", 20) + ",select='not(mod(n\\,125))+gte(mod(n\\,125)\\,121)'",
            ownTimes};
}

void makeUnderBeeps(const std::filesystem::path& folder, const std::vector<SourceRecipe>& recipes) {
    QStringList inputs;
    std::vector<FfmpegOutput> outputs;
    // The beeps are the last input, so their index equals the number of recipes: with three films
    // as inputs 0 to 2, the sound is 3:a.
    const auto sound = QString::number(recipes.size());
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        inputs += {"-f", "lavfi", "-i", recipes[index].video};
        outputs.push_back({QStringList{"-map", QString("%1:v").arg(index), "-map", sound + ":a", "-c:v",
                                       "libx264", "-c:a", "aac"} +
                               recipes[index].options,
                           folder / recipes[index].name});
    }
    makeWithFfmpeg(inputs + QStringList{"-f", "lavfi", "-i", beepEachSecond}, outputs);
}

std::vector<MeasuredSource> madeAndMeasured(const std::filesystem::path& folder,
                                            const std::vector<SourceRecipe>& recipes) {
    makeUnderBeeps(folder, recipes);
    std::vector<Decoding> decodings;
    for (const SourceRecipe& recipe : recipes)
        decodings.push_back({folder / recipe.name});
    auto shown = decodeEachWithFfmpeg(decodings);
    std::vector<MeasuredSource> measured;
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        const auto file = folder / recipes[index].name;
        const double origin = PlayerView::of(file).origin;
        const auto ends = streamEndsOf(file, origin);
        auto beeps = beepStarts(file, origin);
        // A silence lasting to the end of the sound can also be reported as ended there, with no
        // beep after it. With sound ending at 20.0 s, anything after 19.95 is dropped.
        std::erase_if(beeps, [&](double beep) { return beep > ends.sound - 0.05; });
        measured.push_back({file, std::move(shown[index]), std::move(beeps), ends});
    }
    return measured;
}

// Looks for near-white pixels in the lowest quarter. No palette channel exceeds 180, so the
// background alone stays under the limit of 200.
bool showsText(const QImage& picture) {
    const QImage lower = picture.copy(0, picture.height() * 3 / 4, picture.width(), picture.height() / 4);
    return !boundsWhere(lower, [](QRgb p) {
                return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
            }).isEmpty();
}

} // namespace ExportTest
