#include "Shotmark/export/ExportRange.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using FramewrightCore::LoopRegion;

TEST(FrameRateTest, DecimalRatesBecomeExactFractions) {
    EXPECT_EQ(FrameRate::fromDecimal(29.97), (FrameRate{30000, 1001}));
    EXPECT_EQ(FrameRate::fromDecimal(30000.0 / 1001.0), (FrameRate{30000, 1001}));
    EXPECT_EQ(FrameRate::fromDecimal(23.976), (FrameRate{24000, 1001}));
    EXPECT_EQ(FrameRate::fromDecimal(25), (FrameRate{25, 1}));
    EXPECT_EQ(FrameRate::fromDecimal(24), (FrameRate{24, 1}));
    EXPECT_EQ(FrameRate::fromDecimal(0), (FrameRate{25, 1}));
    EXPECT_EQ(FrameRate::fromDecimal(std::nan("")), (FrameRate{25, 1}));
}

TEST(ExportRangeTest, LoopSnapsToWholeFramesAndStopsAtTheSourceEnd) {
    const FrameRate ntsc{30000, 1001};
    const ExportRange loop = ExportRange::make(ntsc, 20, LoopRegion{10, 12});
    EXPECT_EQ(loop.firstFrame, 300);
    EXPECT_EQ(loop.frameCount, 60);
    EXPECT_NEAR(loop.startSeconds(), 10.01, 1e-12);
    EXPECT_NEAR(loop.durationSeconds(), 2.002, 1e-12);

    const ExportRange pastTheEnd = ExportRange::make(FrameRate{25, 1}, 5, LoopRegion{4, 9});
    EXPECT_EQ(pastTheEnd.firstFrame, 100);
    EXPECT_EQ(pastTheEnd.frameCount, 25);
}

TEST(ExportRangeTest, UnusableLoopsExportTheWholeSource) {
    const FrameRate rate{25, 1};
    for (const auto& loop : {LoopRegion{0, 0.1}, LoopRegion{1, 1.05}, LoopRegion{3, 2}}) {
        const ExportRange range = ExportRange::make(rate, 4, loop);
        EXPECT_EQ(range.firstFrame, 0);
        EXPECT_EQ(range.frameCount, 100);
    }
    EXPECT_EQ(ExportRange::make(rate, 4, std::nullopt).frameCount, 100);
}

TEST(ExportRangeTest, SubtitlesAreClippedToTheRange) {
    const ExportRange range = ExportRange::make(FrameRate{25, 1}, 60, LoopRegion{10, 20});
    const auto entry = [](double start, double end) {
        SubtitleEntry e;
        e.timeStart = start;
        e.timeEnd = end;
        return e;
    };
    const auto clipped =
        range.clip({entry(8, 12), entry(18, 25), entry(5, 10), entry(20, 22), entry(12, 13)});
    ASSERT_EQ(clipped.size(), 3u);
    EXPECT_EQ(clipped[0].timeStart, 0);
    EXPECT_EQ(clipped[0].timeEnd, 2);
    EXPECT_EQ(clipped[1].timeStart, 8);
    EXPECT_EQ(clipped[1].timeEnd, 10);
    EXPECT_EQ(clipped[2].timeStart, 2);
    EXPECT_EQ(clipped[2].timeEnd, 3);
}
