/*
 * Checks that number text is read and written with a full stop whatever the process locale, and
 * that a partly numeric text is refused as a whole.
 */
#include "Platform/DecimalNumber.h"

#include <gtest/gtest.h>

#include <clocale>

using Platform::DecimalNumber;

TEST(DecimalNumber, readsWholeCLocaleNumbersOnly) {
    EXPECT_EQ(DecimalNumber::parseFinite("12.5"), 12.5);
    EXPECT_EQ(DecimalNumber::parseFinite("-1e2"), -100.0);
    EXPECT_EQ(DecimalNumber::parseFinite("+3"), 3.0);
    // The refusals include a number too large for a double, which must not come back as infinity.
    for (const char* refused : {"", " 1", "1 ", "1,5", "1.5x", "inf", "nan", "1e999", "abc"})
        EXPECT_FALSE(DecimalNumber::parseFinite(refused).has_value()) << refused;
}

TEST(DecimalNumber, ignoresTheProcessLocale) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later call to setlocale may overwrite the string it returned.
    const std::string saved = before ? before : "C";
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale installed";
    EXPECT_EQ(DecimalNumber::parseFinite("2.25"), 2.25);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(DecimalNumber, writesFixedDecimalsAndShortestFormsWithAFullStop) {
    EXPECT_EQ(DecimalNumber::fixed(16.67, 1), "16.7");
    EXPECT_EQ(DecimalNumber::fixed(2.0, 1), "2.0");
    EXPECT_EQ(DecimalNumber::fixed(1.5, 0), "2");
    // Ties go to the even digit, so 1.5 and 2.5 both give 2.
    EXPECT_EQ(DecimalNumber::fixed(2.5, 0), "2");
    EXPECT_EQ(DecimalNumber::shortest(0.1), "0.1");
    EXPECT_EQ(DecimalNumber::shortest(25.0), "25");
}
