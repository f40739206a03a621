// The scrub bar draws the subtitles' spans by pixel column: a frame costs what the bar is wide,
// however many subtitles there are, and every span still shows where it lies.
#include "FramewrightPlayer/ScrubBar.h"
#include "FramewrightPlayer/SpanColumns.h"
#include "tests/Shotmark/timeline/ShapeCounter.h"
#include "tests/support/TempDir.h"

#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

using FramewrightPlayer::ScrubBar;
using FramewrightPlayer::SpanColumns;
using ColumnRun = SpanColumns::Run;

namespace {

constexpr int barWidth = 404;
// The track is inset by 2 on each side: column c of the spans lies at x = 2 + c.
constexpr int inset = 2;

// 200,000 subtitles of 2 ms, one every 2 ms.
std::vector<ScrubBar::Span> denseSpans() {
    std::vector<ScrubBar::Span> spans;
    for (int i = 0; i < 200'000; ++i)
        spans.emplace_back(i * 0.002, i * 0.002 + 0.002);
    return spans;
}

long long shapesOfOneFrame(ScrubBar& bar) {
    TimelineTesting::ShapeCounter counter(bar.width(), bar.height());
    bar.render(&counter);
    return counter.shapes();
}

TEST(SpanColumnsTest, GathersCoveredColumnsIntoRuns) {
    const struct {
        const char* name;
        std::vector<SpanColumns::Span> spans;
        std::vector<ColumnRun> runs;
    } cases[] = {
        {"apart", {{0, 10}, {50, 60}}, {{0, 9}, {50, 59}}},
        {"touching spans merge", {{0, 10}, {10, 20}}, {{0, 19}}},
        {"overlapping spans merge", {{0, 30}, {10, 20}}, {{0, 29}}},
        {"a short span covers the shortest width", {{40.2, 40.201}}, {{40, 41}}},
        {"the last column still shows a short span", {{99.9, 99.95}}, {{99, 99}}},
        {"outside the duration or not a time", {{-5, -1}, {100, 110}, {NAN, 3}, {2, NAN}}, {}},
        {"clipped to the bar", {{-5, 3}, {95, 120}}, {{0, 2}, {95, 99}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpanColumns::runs(c.spans, 100, 100, 2), c.runs) << c.name;
    EXPECT_TRUE(SpanColumns::runs({{0, 10}}, 0, 100, 2).empty());
    EXPECT_TRUE(SpanColumns::runs({{0, 10}}, 100, 0, 2).empty());
}

class ScrubBarTest : public ::testing::Test {
protected:
    ScrubBarTest() {
        bar.resize(barWidth, 20);
        bar.setDuration(400);
        // On black, as under the video.
        QPalette black = bar.palette();
        black.setColor(QPalette::Window, Qt::black);
        bar.setPalette(black);
        bar.setAutoFillBackground(true);
    }
    ScrubBar bar{[](double) {}};
};

TEST_F(ScrubBarTest, AFrameDrawsByColumnHoweverManySubtitles) {
    bar.setTime(100);
    // The background, the track, the progress, the playhead and its shadow.
    const long long withoutSpans = shapesOfOneFrame(bar);
    bar.setSpans(denseSpans());
    // At most one run every 3 columns, as a span is 2 wide at least.
    EXPECT_LE(shapesOfOneFrame(bar), withoutSpans + barWidth / 3);
    // Gaps wider than a column keep the runs apart.
    std::vector<ScrubBar::Span> everyTenSeconds;
    for (int i = 0; i < 40; ++i)
        everyTenSeconds.emplace_back(i * 10.0, i * 10.0 + 5);
    bar.setSpans(everyTenSeconds);
    EXPECT_EQ(shapesOfOneFrame(bar), withoutSpans + 40);
}

TEST_F(ScrubBarTest, EverySpanShowsWhereItLiesAfterEachChange) {
    const auto spanAt = [this](int column) {
        const QImage picture = bar.grab().toImage();
        const QColor colour = picture.pixelColor(inset + column, picture.height() / 2);
        return colour.red() > 150 && colour.blue() < 100;
    };
    bar.setTime(0);
    bar.setSpans({{100, 150}, {300.0004, 300.0005}});
    EXPECT_TRUE(spanAt(125));
    EXPECT_FALSE(spanAt(200));
    EXPECT_TRUE(spanAt(300)); // far shorter than a column, still shown
    bar.grab().save(QString::fromStdString((TestSupport::testOutputDir() / "scrub-bar-spans.png").string()));
    // A new duration moves the spans with it.
    bar.setDuration(800);
    EXPECT_TRUE(spanAt(60));
    EXPECT_FALSE(spanAt(125));
    // So does a new width.
    bar.setDuration(400);
    bar.resize(2 * barWidth - 2 * inset, 20);
    EXPECT_TRUE(spanAt(250));
    EXPECT_FALSE(spanAt(125));
    bar.setSpans({});
    EXPECT_FALSE(spanAt(250));
}

} // namespace
