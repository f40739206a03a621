/*
 * Formats a date as French text with ICU, or gives an empty string when ICU cannot make the
 * formatter.
 */
#include "Shotmark/export/QCReportDateText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace Shotmark::QCReportGenerator {

std::string reportDateText(Platform::Date date, const std::string& timeZone) {
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kLong, icu::DateFormat::kShort, icu::Locale("fr_FR")));
    if (!format) return {};
    // The formatter takes ownership of the new zone, so nothing here deletes it.
    if (!timeZone.empty())
        format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone)));
    icu::UnicodeString text;
    // ICU counts in milliseconds: 1.5 s goes in as 1500.
    format->format(date.unixSeconds() * 1000.0, text);
    std::string utf8;
    return text.toUTF8String(utf8);
}

} // namespace Shotmark::QCReportGenerator
