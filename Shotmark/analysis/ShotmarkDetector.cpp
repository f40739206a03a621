/*
 * Finds cuts by scoring each decoded thumbnail against the one before it and picking the scores
 * that stand out. detect collects the scores in frame order; pickCuts weighs them, derives a
 * threshold from the whole list and applies tests on neighbouring scores and spacing. Because the
 * threshold depends on every score, the cuts are settled after the last frame, and the counts
 * reported on the way are provisional.
 */
#include "Shotmark/analysis/ShotmarkDetector.h"

#include "Shotmark/analysis/VideoFrameReader.h"

#include "FramewrightCore/MediaFile.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <optional>

namespace Shotmark {

using FramewrightCore::MediaFile;

namespace {

constexpr int progressEveryFrames = 60;
constexpr int runningCountEveryFrames = 500;
constexpr std::size_t runningCountMinimumScores = 500;
// The score list is sized for 25 frames a second, within reason for a damaged duration.
constexpr double reservedFramesPerSecond = 25;
constexpr double reservedScoresAtMost = 4'000'000;

// Weighs the colour distance by how much of the picture changed, so that movement in a few blocks
// counts for nothing. With 6 of 12 blocks changed the ratio is 0.5 and the weight (0.5 - 0.4) /
// 0.4 = 0.25.
float combinedValue(const ShotmarkDetector::FrameScore& score) {
    const float ratio = score.blockRatio;
    float weight = 0;
    if (ratio >= 0.8f)
        weight = 1;
    else if (ratio >= 0.4f)
        weight = (ratio - 0.4f) / 0.4f;
    return score.globalDist * weight;
}

// The element at n / 2 of the sorted values: the upper middle one for an even count.
float upperMedian(std::vector<float> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Puts just the middle element in its sorted place, which is cheaper than a full sort. The
    // list must not be empty, or there is no element to read.
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One quiet score among the three before is enough. This turns down peaks inside a stretch of
// lasting motion, where the scores before them are high as well.
bool hasQuietPredecessor(const std::vector<float>& values, std::size_t i, float quiet) {
    if (i == 0) return true;
    for (std::size_t j = i >= 3 ? i - 3 : 0; j < i; ++j)
        if (values[j] < quiet) return true;
    return false;
}

// Compares the score with the mean of up to four on either side, leaving itself out: around a mean
// of 0.1 it must exceed 0.3. A lone score has no neighbours and passes.
bool standsOutFromNeighbours(const std::vector<float>& values, std::size_t i) {
    const std::size_t first = i >= 4 ? i - 4 : 0;
    const std::size_t last = std::min(i + 4, values.size() - 1);
    float sum = 0;
    int count = 0;
    for (std::size_t j = first; j <= last; ++j) {
        if (j == i) continue;
        sum += values[j];
        ++count;
    }
    return count == 0 || values[i] > 3.0f * (sum / static_cast<float>(count));
}

std::size_t reservedScores(double duration) {
    const double estimate = duration * reservedFramesPerSecond;
    // Must come before the cast, since converting NaN or infinity to an integer is undefined. A
    // duration of 5400 seconds reserves 135,000 scores.
    if (!std::isfinite(estimate) || estimate <= 0) return 0;
    return static_cast<std::size_t>(std::min(estimate, reservedScoresAtMost));
}

// Small BGRA frames straight from the scaler; the fast filter is plenty for histograms.
VideoFrameReader::Options thumbnailOptions(int threads) {
    VideoFrameReader::Options options;
    options.width = ShotmarkDetector::thumbW;
    options.height = ShotmarkDetector::thumbH;
    options.format = AV_PIX_FMT_BGRA;
    options.swsFlags = SWS_FAST_BILINEAR;
    options.threads = threads;
    return options;
}

} // namespace

ShotmarkDetector::ShotmarkDetector(float sensitivity, int decoderThreads)
    : sensitivity_(std::clamp(sensitivity, 0.0f, 1.0f)), decoderThreads_(decoderThreads) {}

float ShotmarkDetector::blockChangeRatio(const FrameHistograms& previous, const FrameHistograms& current) {
    const std::size_t count = std::min(previous.blocks.size(), current.blocks.size());
    if (count == 0) return 0;
    int changed = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (FrameHistograms::chiSquare(previous.blocks[i], current.blocks[i]) > blockChangeThreshold)
            ++changed;
    return static_cast<float>(changed) / static_cast<float>(count);
}

std::vector<double> ShotmarkDetector::pickCuts(const std::vector<FrameScore>& scores, float k,
                                               double minimumSpacing) {
    std::vector<double> cuts;
    if (scores.empty()) return cuts;

    std::vector<float> values(scores.size());
    std::transform(scores.begin(), scores.end(), values.begin(), combinedValue);
    const float median = upperMedian(values);
    std::vector<float> deviations(values.size());
    std::transform(values.begin(), values.end(), deviations.begin(),
                   [median](float v) { return std::fabs(v - median); });
    // The factor 1.4826 makes the median deviation comparable to a standard deviation for normally
    // distributed values. The floor matters for still footage: with median and deviation both 0
    // and k = 5, the threshold is 0.15 instead of 0, which any faint noise would pass.
    const float spread = std::max(1.4826f * upperMedian(std::move(deviations)), 0.03f);
    const float threshold = median + k * spread;
    const float quiet = 0.4f * threshold;

    // Lets a first cut at time 0 pass the spacing test.
    double lastCut = -minimumSpacing;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!(values[i] > threshold) || !hasQuietPredecessor(values, i, quiet) ||
            !standsOutFromNeighbours(values, i))
            continue;
        // The earlier of two close candidates wins, even when the later one scores higher.
        if (scores[i].pts - lastCut < minimumSpacing) continue;
        cuts.push_back(scores[i].pts);
        lastCut = scores[i].pts;
    }
    return cuts;
}

Platform::Result<std::vector<double>, Platform::Error>
ShotmarkDetector::detect(const std::filesystem::path& movie, const Progress& progress,
                         std::stop_token stop) const {
    auto input = MediaFile::open(movie);
    if (!input) return Platform::fail(input.error());
    const double duration = input->duration();
    // No video stream or no known duration counts as a movie without cuts, not as a failure.
    if (!input->firstStream(AVMEDIA_TYPE_VIDEO) || !(duration > 0)) return std::vector<double>{};

    auto reader = VideoFrameReader::open(*input, thumbnailOptions(decoderThreads_));
    if (!reader) return Platform::fail(reader.error());

    const float k = thresholdFactor();
    std::vector<FrameScore> scores;
    scores.reserve(reservedScores(duration));
    std::optional<FrameHistograms> previous;
    int frames = 0;
    int runningCuts = 0;
    while ((*reader)->advance()) {
        if (stop.stop_requested()) return Platform::fail(Platform::Error{"error.cancelled", {}, "cancelled"});
        const double time = (*reader)->time();
        const FrameScaler::Image image = (*reader)->convert();
        const FrameHistograms current =
            FrameHistograms::of(image.data, image.width, image.height, image.stride);
        // The first frame has nothing to be compared with, so n frames give n - 1 scores. A score
        // carries the time of the later frame, which makes a cut fall on the first frame of the
        // new shot.
        if (previous) {
            scores.push_back({time, FrameHistograms::chiSquare(previous->colour, current.colour),
                              blockChangeRatio(*previous, current)});
        }
        previous = current;
        ++frames;
        if (frames % progressEveryFrames != 0) continue;
        // The frame count is a multiple of 60 here and seldom one of 500, so the remainder test
        // picks the first multiple of 60 at or after each 500: 540 leaves 40 and 1020 leaves 20.
        // Each count goes through the whole list again, hence the wider interval.
        if (frames % runningCountEveryFrames < progressEveryFrames &&
            scores.size() > runningCountMinimumScores)
            runningCuts = static_cast<int>(pickCuts(scores, k, minimumCutSpacing).size());
        progress(time / duration, runningCuts);
    }
    auto cuts = pickCuts(scores, k, minimumCutSpacing);
    progress(1.0, static_cast<int>(cuts.size()));
    return cuts;
}

} // namespace Shotmark
