/*
 * Estimates letterbox bars by decoding a few grey frames across the movie and counting dark rows
 * inwards from the top and bottom edges. detect seeks to each sample time, turns the frame upright
 * so that the bars lie above and below, and passes it to barFractions. The top and bottom
 * fractions are collected apart, and their medians keep one odd frame, such as a dark scene, from
 * swaying the result.
 */
#include "Shotmark/analysis/LetterboxDetector.h"

#include "Shotmark/analysis/VideoFrameReader.h"

#include "FramewrightCore/MediaFile.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>

namespace Shotmark {

using FramewrightCore::MediaFile;

namespace {

struct Columns {
    int first;
    int end;
    int step;
};

// The middle 90 % of the width, about 50 columns of it.
Columns examinedColumns(int width) {
    // At width 1920 this gives columns 96 up to 1824 in steps of 38, 46 in all. Below 50 the
    // division would give a step of 0 and the row loop would not end.
    const int margin = width / 20;
    return {margin, width - margin, width < 50 ? 1 : width / 50};
}

// A single examined pixel above the limit makes the row part of the picture.
bool isDarkRow(const GrayImage& image, int y, const Columns& columns) {
    for (int x = columns.first; x < columns.end; x += columns.step)
        if (image.at(x, y) > LetterboxDetector::darkestVisible) return false;
    return true;
}

// The picture shown at `seconds`: the first at or after it, or the last before it (a still), decoded from
// its key frame.
std::optional<GrayImage> uprightFrameAt(VideoFrameReader& reader, double seconds) {
    reader.seek(seconds);
    if (!reader.advance()) return std::nullopt;
    const FrameScaler::Image image = reader.convert();
    if (!image.data) return std::nullopt;
    return GrayImage::copy(image.data, image.width, image.height, image.stride)
        .rotatedClockwise(reader.displayQuarterTurns());
}

} // namespace

std::optional<LetterboxDetector::Bars> LetterboxDetector::detect(const std::filesystem::path& movie,
                                                                 std::stop_token stop) {
    auto input = MediaFile::open(movie);
    if (!input) return std::nullopt;
    const double duration = input->duration();
    // Written as a negation so that NaN is refused too; the sample times are multiples of this
    // value.
    if (!(duration > 0) || !std::isfinite(duration)) return std::nullopt;
    VideoFrameReader::Options options;
    options.format = AV_PIX_FMT_GRAY8;
    options.swsFlags = SWS_POINT;
    auto reader = VideoFrameReader::open(*input, options);
    if (!reader) return std::nullopt;

    std::vector<double> bottoms;
    std::vector<double> tops;
    for (const double fraction : sampleFractions) {
        // A stop is noticed between samples, so a frame being decoded is finished first.
        if (stop.stop_requested()) return std::nullopt;
        const auto frame = uprightFrameAt(**reader, fraction * duration);
        if (!frame) continue;
        const Bars bars = barFractions(*frame);
        bottoms.push_back(bars.bottom);
        tops.push_back(bars.top);
    }
    if (bottoms.empty()) return std::nullopt;
    return Bars{median(std::move(bottoms)), median(std::move(tops))};
}

// Rows are counted from each edge up to the first visible one: 140 dark rows at the top of 1080
// give 140 / 1080, about 0.13.
LetterboxDetector::Bars LetterboxDetector::barFractions(const GrayImage& image) {
    const int width = image.width;
    const int height = image.height;
    if (width <= 0 || height <= 0) return {};
    const Columns columns = examinedColumns(width);
    int top = 0;
    while (top < height && isDarkRow(image, top, columns))
        ++top;
    int bottom = 0;
    while (bottom < height && isDarkRow(image, height - 1 - bottom, columns))
        ++bottom;
    // In a black frame both counts reach the full height, so their sum is twice the height and the
    // frame measures as no bars.
    if (top + bottom > static_cast<int>(0.7 * height)) return {};
    return {static_cast<double>(bottom) / height, static_cast<double>(top) / height};
}

// Sorts its own copy. An even count, as when one of five frames fails to decode, averages the
// middle two: 0, 0.1, 0.12 and 0.2 give 0.11.
double LetterboxDetector::median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}

} // namespace Shotmark
