/*
 * Checks how cut times are written as an edit decision list and read back from one. The writer
 * turns seconds into events that run from one cut to the next; the reader takes the record-in time
 * of the events, leaves out the first, and returns seconds. Both need to be given the same frame
 * rate, since a label holds a frame number but not its rate. The last test joins the two and also
 * asks that a second trip change nothing.
 */
#include "Shotmark/formats/EDLReader.h"
#include "Shotmark/formats/EDLWriter.h"

#include <gtest/gtest.h>

using namespace Shotmark;

// The first event is the programme's start, which readers skip: each cut opens an event after it.
TEST(EDLWriter, eventsRunFromCutToCut) {
    // The cuts are given out of order and come out sorted. Nothing follows the cut at 10 s, so its
    // event lasts a single frame, to 00:00:10:01.
    EXPECT_EQ(EDLWriter::make({10.0, 2.0, 5.0}, "Film", 25),
              "TITLE: Film\nFCM: NON-DROP FRAME\n\n"
              "001  001      V     C        00:00:00:00 00:00:02:00 00:00:00:00 00:00:02:00\n"
              "002  001      V     C        00:00:02:00 00:00:05:00 00:00:02:00 00:00:05:00\n"
              "003  001      V     C        00:00:05:00 00:00:10:00 00:00:05:00 00:00:10:00\n"
              "004  001      V     C        00:00:10:00 00:00:10:01 00:00:10:00 00:00:10:01\n");
    EXPECT_EQ(EDLWriter::make({}, "Vide", 25), "TITLE: Vide\nFCM: NON-DROP FRAME\n\n");
    // At half a frame per second the expected labels are those of one frame a second: 3 s stays
    // 00:00:03:00 and the one-frame last event ends at 00:00:04:00.
    const std::string slow = EDLWriter::make({3.0}, "Lent", 0.5);
    EXPECT_EQ(slow.substr(slow.find("002")),
              "002  001      V     C        00:00:03:00 00:00:04:00 00:00:03:00 00:00:04:00\n");
}

TEST(EDLReader, recordInOfEveryEventButTheFirst) {
    const std::string edl = "TITLE: Montage\r\nFCM: NON-DROP FRAME\r\n\r\n"
                            "* commentaire\r\n"
                            "001  AX       V     C        00:00:00:00 00:00:04:12 01:00:00:00 01:00:04:12\r\n"
                            "002  AX       V     C        00:00:04:12 00:00:09:00 01:00:04:12 01:00:09:00\r\n"
                            "003  AX       V     C        00:00:09:00 00:00:10:00 01:00:09:00 01:00:10:00\r\n";
    const auto cuts = EDLReader::readCuts(edl, 25);
    ASSERT_EQ(cuts.size(), 2u);
    // 01:00:04:12 is 3604 s and 12 frames of 1/25 s, so 3604 + 0.48.
    EXPECT_DOUBLE_EQ(cuts[0], 3604.48);
    EXPECT_DOUBLE_EQ(cuts[1], 3609.0);
    // A rate of zero or less gives an empty list rather than an error.
    EXPECT_TRUE(EDLReader::readCuts(edl, 0).empty());
    EXPECT_TRUE(EDLReader::readCuts(edl, -25).empty());
}

TEST(EDLReader, dissolveShiftsTheFields) {
    const std::string edl = "001  AX V C 00:00:00:00 00:00:01:00 00:00:00:00 00:00:01:00\n"
                            "002  AX V D 010 00:00:01:00 00:00:02:00 00:00:03:00 00:00:04:00\n";
    // The transition length 010 moves the timecodes one field along. The seventh field, which
    // holds record-in on a cut line, is 00:00:02:00 here, hence 2.0.
    EXPECT_EQ(EDLReader::readCuts(edl, 25), std::vector<double>{2.0});
}

TEST(EDLReader, timecodes) {
    EXPECT_EQ(EDLReader::timecodeSeconds("00:00:01:05", 25), 1.2);
    // A semicolon before the frames, or a letter among the digits, refuses the whole label; no
    // part of it is kept.
    EXPECT_FALSE(EDLReader::timecodeSeconds("00:00:01;05", 25));
    EXPECT_FALSE(EDLReader::timecodeSeconds("00:00:01:5x", 25));
}

// A non-drop label counts round(rate) frames to its second; the frames run at the real rate. Lists
// from elsewhere read as before at whole rates, and at 29.97 on the frame their label names: frame
// 18,000 of 00:10:00:00 is 600.6 s in.
TEST(EDLReader, aLabelCountsFramesAtTheRealRate) {
    EXPECT_DOUBLE_EQ(*EDLReader::timecodeSeconds("00:10:00:00", 29.97), 18'000 / 29.97);
    // 23.976 rounds to 24 labels a second, so the frame number is 3600 × 24 + 12, then divided by
    // the real rate.
    EXPECT_DOUBLE_EQ(*EDLReader::timecodeSeconds("01:00:00:12", 23.976), (86'400 + 12) / 23.976);
    EXPECT_DOUBLE_EQ(*EDLReader::timecodeSeconds("01:00:04:12", 24), 3604.5);
    const std::string elsewhere = "TITLE: Bobine 1\nFCM: NON-DROP FRAME\n\n"
                                  "001  AX       V     C        00:00:00:00 00:00:05:10 00:00:00:00 00:00:05:10\n"
                                  "002  AX       V     C        00:00:05:10 00:10:00:00 00:00:05:10 00:10:00:00\n"
                                  "003  AX       V     C        00:10:00:00 01:00:00:29 00:10:00:00 01:00:00:29\n"
                                  "004  AX       V     C        01:00:00:29 01:00:01:00 01:00:00:29 01:00:01:00\n";
    const auto cuts = EDLReader::readCuts(elsewhere, 29.97);
    ASSERT_EQ(cuts.size(), 3u);
    // 00:00:05:10 is frame 5 × 30 + 10 = 160; the last cut, 01:00:00:29, is frame 3600 × 30 + 29 =
    // 108,029.
    EXPECT_DOUBLE_EQ(cuts[0], 160 / 29.97);
    EXPECT_DOUBLE_EQ(cuts[1], 18'000 / 29.97);
    EXPECT_DOUBLE_EQ(cuts[2], 108'029 / 29.97);
}

// Every cut comes back, on its frame, at whole and fractional rates alike, over hours of programme.
TEST(EDL, writeThenReadReturnsEveryCutOnItsFrame) {
    const std::vector<double> cuts{0.0, 1.0, 4.52, 5.32, 7.0, 10.0, 120.04, 600.0, 3599.0, 5400.0, 36'000.5};
    for (const double rate : {24.0, 25.0, 24000.0 / 1001.0, 23.976, 30000.0 / 1001.0, 29.97}) {
        SCOPED_TRACE(rate);
        const auto back = EDLReader::readCuts(EDLWriter::make(cuts, "T", rate), rate);
        ASSERT_EQ(back.size(), cuts.size());
        for (std::size_t index = 0; index < cuts.size(); ++index)
            EXPECT_NEAR(back[index], cuts[index], 0.5 / rate) << cuts[index];
        // Times already on a frame must come back exactly equal, so repeated exports cannot drift.
        EXPECT_EQ(EDLReader::readCuts(EDLWriter::make(back, "T", rate), rate), back);
    }
}
