/*
 * Checks a loop region's equality and its JSON form, written with a fixed key order and read back
 * strictly.
 */
#include "FramewrightCore/LoopRegion.h"

#include <gtest/gtest.h>

using FramewrightCore::LoopRegion;

namespace {

TEST(LoopRegionTest, EqualityComparesBothEnds) {
    EXPECT_EQ((LoopRegion{1.0, 2.0}), (LoopRegion{1.0, 2.0}));
    EXPECT_NE((LoopRegion{1.0, 2.0}), (LoopRegion{1.0, 3.0}));
    EXPECT_NE((LoopRegion{0.5, 2.0}), (LoopRegion{1.0, 2.0}));
}

TEST(LoopRegionTest, WritesStartThenEndAndReadsBack) {
    // ordered_json keeps insertion order; plain json would sort "end" before "start".
    const nlohmann::ordered_json json = LoopRegion{1.5, 4.25};
    EXPECT_EQ(json.dump(), R"({"start":1.5,"end":4.25})");
    EXPECT_EQ(json.get<LoopRegion>(), (LoopRegion{1.5, 4.25}));
    EXPECT_EQ(nlohmann::json::parse(R"({"end":2,"start":1,"other":"x"})").get<LoopRegion>(),
              (LoopRegion{1, 2}));
}

TEST(LoopRegionTest, ReadingFailsOnMissingOrNonNumericKeys) {
    // One case per kind of failure: a missing key at either end, a string, a boolean, a null, and
    // an array in place of the object.
    for (const char* text : {R"({"start":1})", R"({"end":1})", R"({"start":"1","end":2})",
                             R"({"start":true,"end":2})", R"({"start":null,"end":2})", R"([1,2])"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(nlohmann::json::parse(text).get<LoopRegion>(), nlohmann::json::exception);
    }
}

} // namespace
