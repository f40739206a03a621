/*
 * Checks that an age is told in one unit, cut to a whole number, in the language of the given
 * locale.
 */
#include "Shotmark/project/RelativeDateText.h"

#include <gtest/gtest.h>

using Shotmark::RelativeDateText;

TEST(RelativeDateText, UsesTheLargestWholeUnitInTheLocalesLanguage) {
    const Platform::Date now{1'000'000'000.0};
    auto ago = [&](double seconds, const char* locale) {
        return RelativeDateText::elapsed(Platform::Date{now.secondsSinceReferenceDate - seconds}, now,
                                         locale);
    };
    // 330 seconds are five whole minutes; the remaining 30 are dropped.
    EXPECT_EQ(ago(5 * 60 + 30, "en"), "5 minutes ago");
    EXPECT_EQ(ago(2 * 86400 + 10, "fr_FR"), "il y a 2 jours");
    EXPECT_EQ(ago(3 * 3600, "en_US"), "3 hours ago");
    // A negative age means a date 50 seconds ahead of now, which reads as zero instead of a
    // negative number.
    EXPECT_EQ(ago(-50, "en"), "0 seconds ago");
}
