#include "Shotmark/formats/EDLReader.h"
#include "Shotmark/formats/EDLWriter.h"

#include <gtest/gtest.h>

using namespace Shotmark;

TEST(EDLWriter, eventsRunFromCutToCut) {
    EXPECT_EQ(EDLWriter::make({10.0, 2.0, 5.0}, "Film", 25),
              "TITLE: Film\nFCM: NON-DROP FRAME\n\n"
              "001  001      V     C        00:00:02:00 00:00:05:00 00:00:02:00 00:00:05:00\n"
              "002  001      V     C        00:00:05:00 00:00:10:00 00:00:05:00 00:00:10:00\n"
              "003  001      V     C        00:00:10:00 00:00:10:01 00:00:10:00 00:00:10:01\n");
    EXPECT_EQ(EDLWriter::make({}, "Vide", 25), "TITLE: Vide\nFCM: NON-DROP FRAME\n\n");
    const std::string slow = EDLWriter::make({3.0}, "Lent", 0.5);
    EXPECT_EQ(slow.substr(slow.find("00:")), "00:00:03:00 00:00:04:00 00:00:03:00 00:00:04:00\n");
}

TEST(EDLReader, recordInOfEveryEventButTheFirst) {
    const std::string edl = "TITLE: Montage\r\nFCM: NON-DROP FRAME\r\n\r\n"
                            "* commentaire\r\n"
                            "001  AX       V     C        00:00:00:00 00:00:04:12 01:00:00:00 01:00:04:12\r\n"
                            "002  AX       V     C        00:00:04:12 00:00:09:00 01:00:04:12 01:00:09:00\r\n"
                            "003  AX       V     C        00:00:09:00 00:00:10:00 01:00:09:00 01:00:10:00\r\n";
    const auto cuts = EDLReader::readCuts(edl, 25);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_DOUBLE_EQ(cuts[0], 3604.48);
    EXPECT_DOUBLE_EQ(cuts[1], 3609.0);
    EXPECT_TRUE(EDLReader::readCuts(edl, 0).empty());
    EXPECT_TRUE(EDLReader::readCuts(edl, -25).empty());
}

TEST(EDLReader, dissolveShiftsTheFields) {
    const std::string edl = "001  AX V C 00:00:00:00 00:00:01:00 00:00:00:00 00:00:01:00\n"
                            "002  AX V D 010 00:00:01:00 00:00:02:00 00:00:03:00 00:00:04:00\n";
    EXPECT_EQ(EDLReader::readCuts(edl, 25), std::vector<double>{2.0});
}

TEST(EDLReader, timecodes) {
    EXPECT_EQ(EDLReader::timecodeSeconds("00:00:01:05", 25), 1.2);
    EXPECT_FALSE(EDLReader::timecodeSeconds("00:00:01;05", 25));
    EXPECT_FALSE(EDLReader::timecodeSeconds("00:00:01:5x", 25));
}

TEST(EDL, writeThenReadReturnsAllCutsButTheFirst) {
    const std::vector<double> cuts{1.0, 4.52, 7.0, 120.04};
    EXPECT_EQ(EDLReader::readCuts(EDLWriter::make(cuts, "T", 25), 25), (std::vector<double>{4.52, 7.0, 120.04}));
}
