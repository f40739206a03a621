/*
 * Turns the gap between two moments into a localised phrase through ICU. A date later than now
 * counts as no gap; otherwise the gap is matched against a table of unit lengths, rounded down to
 * a whole count and handed to the formatter as a past amount. An ICU failure, in making the
 * formatter or in using it, gives an empty string.
 */
#include "Shotmark/project/RelativeDateText.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <array>
#include <cmath>

namespace Shotmark {

namespace {

struct Unit {
    double seconds;
    URelativeDateTimeUnit unit;
};

// Longest first, because the search stops at the first unit that fits: 13 days miss the month's 30
// but reach the week's 7, giving floor(13 / 7) = 1 week.
constexpr std::array units{
    Unit{365.0 * 86400, UDAT_REL_UNIT_YEAR}, Unit{30.0 * 86400, UDAT_REL_UNIT_MONTH},
    Unit{7.0 * 86400, UDAT_REL_UNIT_WEEK},   Unit{86400, UDAT_REL_UNIT_DAY},
    Unit{3600, UDAT_REL_UNIT_HOUR},          Unit{60, UDAT_REL_UNIT_MINUTE},
};

// The C and POSIX locales (a session without LANG) name no language, and ICU would take "C" for one with
// other plural forms; the interface speaks English there.
icu::Locale icuLocaleOf(const std::string& localeName) {
    // The codeset is cut off for the comparison, so "C.UTF-8" counts as "C" too.
    const std::string name = localeName.substr(0, localeName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return icu::Locale::getEnglish();
    return icu::Locale(localeName.c_str());
}

} // namespace

std::string RelativeDateText::elapsed(Platform::Date date, Platform::Date now, const std::string& localeName,
                                      Style style) {
    const double seconds = std::max(0.0, now.secondsSinceReferenceDate - date.secondsSinceReferenceDate);
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocaleOf(localeName), nullptr,
                                             style == Style::full ? UDAT_STYLE_LONG : UDAT_STYLE_SHORT,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) return {};
    double amount = std::floor(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto& candidate : units) {
        if (seconds >= candidate.seconds) {
            amount = std::floor(seconds / candidate.seconds);
            unit = candidate.unit;
            break;
        }
    }
    icu::UnicodeString text;
    // The minus sign puts the amount in the past; even a zero becomes -0.0, which ICU words as
    // "ago" and not as "in".
    formatter.formatNumeric(-amount, unit, text, status);
    if (U_FAILURE(status)) return {};
    std::string utf8;
    return text.toUTF8String(utf8);
}

} // namespace Shotmark
