#include "LaneImage.h"
#include "SampleLane.h"
#include "ShapeCounter.h"

#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/RulerPainter.h"
#include "Shotmark/timeline/RulerScale.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "tests/support/TempDir.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace Shotmark;
using namespace TimelineTesting;

namespace {

// The lane's height in the pictures, ruler included.
constexpr double pictureHeight = 170;
// The row of the ruler band below its labels, crossed by every tick.
constexpr int tickRow = 24;
// 148,722 subtitles over 39 h 34 min, as a paste of 10 MB gives.
constexpr int longCount = 148722;
constexpr double longSeconds = 142440;

// A zoom the timeline reaches: zoomed on a list of `zoomedDuration` to show `span` seconds with `at`
// at the playhead fraction (0 span: the deepest zoom, a span of −1: the widest), then kept as the
// list changed to last `duration`.
struct Zoom {
    const char* name;
    double width;
    double zoomedDuration;
    double span;
    double at;
    double duration;
};

const std::vector<Zoom> zooms{
    {"pasted", 1000, 2, -1, 0, longSeconds}, // a short list grown by the paste: all in view
    {"widest", 1000, longSeconds, -1, 70000, longSeconds},
    {"widest-narrow", 400, longSeconds, -1, 70000, longSeconds},
    {"grown", 1000, 3600, -1, 1800, longSeconds}, // an hour's list at its widest, then grown
    {"twenty-seconds", 1000, 45, 20, 10, 45},
    {"deepest", 1000, longSeconds, 0, 142000, longSeconds},
    {"short-list", 1000, 2, -1, 0, 2},
    {"shrunk", 1000, longSeconds, 0, 1000, 2}, // the deepest zoom kept as the list emptied
};

LaneFrame rulerFrame(const Zoom& zoom) {
    TimelineLayoutState layout;
    layout.setViewWidth(zoom.width);
    layout.setDuration(zoom.zoomedDuration);
    layout.zoomToSpan(zoom.span, zoom.at);
    layout.setDuration(zoom.duration);
    LaneFrame frame;
    frame.width = frame.viewWidth = zoom.width;
    frame.height = pictureHeight;
    frame.scrollOffset = layout.scrollOffset();
    frame.pixelsPerSecond = layout.pixelsPerSecond();
    frame.canvasWidth = layout.canvasWidth();
    frame.duration = layout.duration();
    frame.fps = 25;
    return frame;
}

// Seconds of a ruler label, "MM:SS" or "HH:MM:SS" with or without decimals.
std::optional<double> labelSeconds(const QString& label) {
    const QString clock = label.count(QLatin1Char(':')) == 1 ? QStringLiteral("0:") + label : label;
    return FramewrightCore::TimecodeFormatter::parse(clock.toStdString());
}

bool isWholeMultiple(double value, double step) {
    const double ratio = value / step;
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

// A step the clock counts in: 1, 2 or 5 tenths, hundredths… of a second; a part of a minute, of an
// hour or of a day; 1, 2 or 5 days, tens of days….
bool isRoundStep(double step) {
    const auto dividesUnit = [](double value, double unit) { return isWholeMultiple(unit, value); };
    const auto oneTwoFive = [](double value) {
        const double mantissa = value / std::pow(10.0, std::floor(std::log10(value) + 1e-9));
        return std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
               std::abs(mantissa - 5) < 1e-6;
    };
    if (step < 1) return oneTwoFive(step);
    if (step < 60) return isWholeMultiple(step, 1) && dividesUnit(step, 60);
    if (step < 3600) return isWholeMultiple(step, 60) && dividesUnit(step, 3600);
    if (step < 86400) return isWholeMultiple(step, 3600) && dividesUnit(step, 86400);
    return oneTwoFive(step / 86400);
}

std::vector<ShapeCounter::Text> rulerLabels(const LaneFrame& frame) {
    ShapeCounter device(static_cast<int>(frame.width), static_cast<int>(frame.height));
    QPainter painter(&device);
    RulerPainter::paint(painter, frame);
    painter.end();
    return device.texts();
}

QImage rulerImage(const LaneFrame& frame) {
    QImage image(static_cast<int>(frame.width), static_cast<int>(frame.height),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    RulerPainter::paint(painter, frame);
    return image;
}

// The columns lit by ticks across the ruler's tick row, as runs of first and last column.
std::vector<std::pair<int, int>> tickRuns(const QImage& image) {
    const int band = brightness(opaque(ColorPalette::rulerBackground));
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (brightness(image.pixelColor(x, tickRow)) < band + 40) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// A long list of 148,722 subtitles of 0.7 s, one every 0.958 s, with two hours left empty at 20 h.
std::vector<SubtitleEntry> longList() {
    constexpr double hole = 2 * 3600;
    const double slot = (longSeconds - hole - 10) / longCount;
    std::vector<SubtitleEntry> entries;
    entries.reserve(longCount);
    for (int i = 0; i < longCount; ++i) {
        double start = 1 + i * slot;
        if (start >= 20 * 3600) start += hole;
        entries.push_back(SubtitleEntry::blank(i + 1, start, start + 0.7));
        entries.back().lines = {"Une réplique de la liste collée"};
    }
    return entries;
}

} // namespace

// At every zoom the timeline reaches, from the whole of a list of 148,722 subtitles to a fraction of
// a frame, the ruler labels round times in order, each label clear of the next, at least one whole
// in view, and its ticks stand apart instead of running into a band.
TEST(RulerPicture, LabelledTicksStandApartAtEveryZoom) {
    for (const Zoom& zoom : zooms) {
        SCOPED_TRACE(zoom.name);
        const LaneFrame frame = rulerFrame(zoom);
        const auto labels = rulerLabels(frame);
        std::vector<double> times;
        bool wholeInView = false;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const auto& label = labels[i];
            const auto seconds = labelSeconds(label.text);
            ASSERT_TRUE(seconds) << label.text.toStdString();
            times.push_back(*seconds);
            wholeInView = wholeInView || (label.at.x() >= 0 && label.at.x() + label.width <= frame.width);
            // Each label sits just after the tick of its time.
            EXPECT_NEAR(label.at.x() - RulerScale::labelInset, frame.x(*seconds), 1.0)
                << label.text.toStdString();
            if (i > 0) {
                EXPECT_GE(label.at.x(), labels[i - 1].at.x() + labels[i - 1].width + RulerScale::labelInset)
                    << labels[i - 1].text.toStdString() << " then " << label.text.toStdString();
            }
        }
        EXPECT_TRUE(wholeInView) << labels.size() << " labels";
        if (times.size() >= 2) {
            const double step = times[1] - times[0];
            EXPECT_TRUE(isRoundStep(step)) << step;
            for (std::size_t i = 1; i < times.size(); ++i) {
                EXPECT_NEAR(times[i] - times[i - 1], step, step * 1e-6) << i;
                EXPECT_TRUE(isWholeMultiple(times[i], step)) << times[i];
            }
        }

        const QImage image = rulerImage(frame);
        const auto runs = tickRuns(image);
        EXPECT_GE(runs.size(), 2u);
        EXPECT_LE(static_cast<double>(runs.size()), frame.width / RulerScale::minimumFrameTickSpacing + 2);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_LE(runs[i].second - runs[i].first, 2) << "a band from column " << runs[i].first;
            if (i > 0) {
                EXPECT_GE(runs[i].first - runs[i - 1].second, 3) << "ticks at " << runs[i].first;
            }
        }
    }
}

// The lane at the same zooms over a long list, for people to look at. Shown whole, the list's
// subtitles stand closer than a pixel and are drawn together, but an hour left empty shows.
TEST(RulerPicture, LongListAtEveryZoom) {
    const SampleLane lane(longList(), 1.0);
    for (const Zoom& zoom : zooms) {
        LaneFrame frame = lane.frame(zoom.width, pictureHeight, 1, 0);
        const LaneFrame ruler = rulerFrame(zoom);
        frame.pixelsPerSecond = ruler.pixelsPerSecond;
        frame.scrollOffset = ruler.scrollOffset;
        frame.canvasWidth = ruler.canvasWidth;
        frame.duration = ruler.duration;
        const QImage image = paintLane(frame);
        const auto path =
            TestSupport::testOutputDir() / (std::string("timeline-ruler-") + zoom.name + ".png");
        ASSERT_TRUE(image.save(QString::fromStdString(path.string())));
    }

    LaneFrame whole = lane.frame(1000, pictureHeight, 1000 / lane.duration, 0);
    whole.samples = {};
    whole.showCutMarkers = false;
    const QImage image = paintLane(whole);
    const int middle =
        static_cast<int>(LaneMetrics::rulerHeight + (pictureHeight - LaneMetrics::rulerHeight) / 2);
    const auto darkestAround = [&](double seconds) {
        int darkest = 3 * 255;
        for (int dx = -3; dx <= 3; ++dx)
            darkest = std::min(darkest,
                               brightness(image.pixelColor(static_cast<int>(whole.x(seconds)) + dx, middle)));
        return darkest;
    };
    // 21 h lies inside the empty two hours, 10 h and 30 h among the subtitles.
    EXPECT_LE(darkestAround(21 * 3600), brightness(background) + 6);
    EXPECT_GT(darkestAround(10 * 3600), brightness(background) + 30);
    EXPECT_GT(darkestAround(30 * 3600), brightness(background) + 30);
}
