/*
 * Pins the text that each TimecodeFormatter function gives for a time in seconds, and the seconds
 * that its parser reads back. The formatters differ in how they treat the fraction: some round and
 * carry into the next second, others cut it off, so the same time can read differently. Tables of
 * literal rows drive most tests, with negative, NaN and infinite times beside the ordinary ones.
 */
#include "FramewrightCore/TimecodeFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TimecodeFormatter = FramewrightCore::TimecodeFormatter;

namespace {

struct MillisecondRow {
    double seconds;
    const char* srt;
    const char* vtt;
    const char* fileName;
    const char* ticks;
    const char* shortForm;
};

// The millisecond forms round and carry, the other two cut off. 59.9996 s becomes 00:01:00,000 in
// srt, but 00:00:59:249 in ticks of 1/250 s (0.9996 * 250 = 249.9) and 00:59 in the short form.
// Negative and NaN times read as zero, and hours grow past two digits.
const MillisecondRow kMillisecondRows[] = {
    {3661.5, "01:01:01,500", "01:01:01.500", "01h01m01s500", "01:01:01:125", "01:01:01"},
    {59.9996, "00:01:00,000", "00:01:00.000", "00h01m00s000", "00:00:59:249", "00:59"},
    {-3.2, "00:00:00,000", "00:00:00.000", "00h00m00s000", "00:00:00:000", "00:00"},
    {std::nan(""), "00:00:00,000", "00:00:00.000", "00h00m00s000", "00:00:00:000", "00:00"},
    {0.0004, "00:00:00,000", "00:00:00.000", "00h00m00s000", "00:00:00:000", "00:00"},
    {0.0006, "00:00:00,001", "00:00:00.001", "00h00m00s001", "00:00:00:000", "00:00"},
    {3599.9, "00:59:59,900", "00:59:59.900", "00h59m59s900", "00:59:59:225", "59:59"},
    {3600, "01:00:00,000", "01:00:00.000", "01h00m00s000", "01:00:00:000", "01:00:00"},
    {360000, "100:00:00,000", "100:00:00.000", "100h00m00s000", "100:00:00:000", "100:00:00"},
};

TEST(TimecodeFormatterTest, MillisecondTickAndShortFormsFollowTheTable) {
    for (const MillisecondRow& row : kMillisecondRows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(TimecodeFormatter::srtTimestamp(row.seconds), row.srt);
        EXPECT_EQ(TimecodeFormatter::vttTimestamp(row.seconds), row.vtt);
        EXPECT_EQ(TimecodeFormatter::fileNameTimestamp(row.seconds), row.fileName);
        EXPECT_EQ(TimecodeFormatter::dcpTimestamp(row.seconds), row.ticks);
        EXPECT_EQ(TimecodeFormatter::shortTime(row.seconds), row.shortForm);
    }
}

TEST(TimecodeFormatterTest, HalfMillisecondsRoundAwayFromZero) {
    // 1.0625 is exact in binary, so this is a true tie at 1062.5 ms; rounding half to even would
    // give 062.
    EXPECT_EQ(TimecodeFormatter::srtTimestamp(1.0625), "00:00:01,063");
    EXPECT_EQ(TimecodeFormatter::shortTime(59.9), "00:59");
}

// The time becomes a whole number of frames, which is then split by the rate rounded to an
// integer. 3600 s at 29.97 is 107892 frames, and at 30 to the second that is 3596 s and 12 frames,
// hence 00:59:56:12. A rate of 0.5 or NaN counts as 1.
TEST(TimecodeFormatterTest, FrameFormFollowsTheTable) {
    const struct {
        double seconds;
        double rate;
        const char* text;
    } rows[] = {
        {3600, 25, "01:00:00:00"},         {3600, 29.97, "00:59:56:12"}, {3600, 23.976, "00:59:56:10"},
        {59.99, 25, "00:01:00:00"},        {10, 0.5, "00:00:10:00"},     {10, 1.4, "00:00:14:00"},
        {10, std::nan(""), "00:00:10:00"}, {-1, 25, "00:00:00:00"},      {1.52, 25, "00:00:01:13"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.seconds << " @ " << row.rate);
        EXPECT_EQ(TimecodeFormatter::frameTimecode(row.seconds, row.rate), row.text);
    }
}

// Media time: the clock fields are real time, only the frames follow the rate.
TEST(TimecodeFormatterTest, MediaFrameFormKeepsRealTimeAtFractionalRates) {
    // Only the fraction of a second is turned into frames here: 0.834 s at this rate is 19.996, so
    // frame 20. A fraction that rounds up to a full second carries, as 1.99 s does (23.74 becomes
    // 24, so 00:00:02:00).
    const double ntscFilm = 24000.0 / 1001.0;
    const struct {
        double seconds;
        double rate;
        const char* text;
    } rows[] = {
        {3600, ntscFilm, "01:00:00:00"},
        {7200, 30000.0 / 1001.0, "02:00:00:00"},
        {3723.834, ntscFilm, "01:02:03:20"},
        {1.99, ntscFilm, "00:00:02:00"},
        {360000, 25, "100:00:00:00"},
        {1.52, 25, "00:00:01:13"},
        {-1, 25, "00:00:00:00"},
        {10.5, std::nan(""), "00:00:11:00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.seconds << " @ " << row.rate);
        EXPECT_EQ(TimecodeFormatter::mediaFrameTimecode(row.seconds, row.rate), row.text);
    }
    EXPECT_FALSE(TimecodeFormatter::mediaFrameTimecode(std::numeric_limits<double>::infinity(), 25).empty());
}

// Huge and infinite times need only give some text, since their digits are not pinned; minus
// infinity is held to zero like other negative times.
TEST(TimecodeFormatterTest, OutOfRangeTimesGiveTextWithoutUndefinedArithmetic) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(TimecodeFormatter::srtTimestamp(infinity).empty());
    EXPECT_FALSE(TimecodeFormatter::frameTimecode(1e300, infinity).empty());
    EXPECT_FALSE(TimecodeFormatter::dcpTimestamp(1e300).empty());
    EXPECT_EQ(TimecodeFormatter::shortTime(-infinity), "00:00");
}

// Empty pieces at either end are skipped, and a comma works as a decimal point. Pieces may be
// signed, have an exponent or exceed 59: 1:75:3 is 3600 + 4500 + 3 = 8103 s.
TEST(TimecodeFormatterTest, ParserReadsThreePieces) {
    const struct {
        const char* text;
        double seconds;
    } rows[] = {
        {"01:02:03.5", 3723.5}, {"01:02:03,5", 3723.5}, {"00:01:02,500", 62.5}, {"::1:2:3", 3723},
        {"1:75:3", 8103},       {"0:-1:0", -60},        {"1:2:3::", 3723},      {"+1:2e1:0", 4800},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto parsed = TimecodeFormatter::parse(row.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_DOUBLE_EQ(*parsed, row.seconds);
    }
}

// Exactly three finite numbers are needed, with no blanks around them. 1e308 is finite by itself,
// but the sum in seconds overflows, so that text is refused too.
TEST(TimecodeFormatterTest, ParserRefusesOtherTexts) {
    for (const char* text : {"1:2", "1:2:3:4", "", "a:b:c", " 1:2:3", "1:2:3 ", "1:2:3x", "1:\t2:3",
                             "inf:0:0", "nan:0:0", "1e308:1e308:0", "::"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TimecodeFormatter::parse(text).has_value());
    }
}

} // namespace
