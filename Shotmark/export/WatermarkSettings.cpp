/*
 * Fills in the placeholders of the watermark text, compares two settings and turns a hex string
 * into a colour. The expandedText overload without a date formats today's date through ICU and
 * passes it to the other overload, which does the replacing and never reads the clock.
 * colorFromHex trims the string and checks its length first, because hexValue reads the front
 * character without testing for an empty view. Nothing here keeps state between calls.
 */
#include "Shotmark/export/WatermarkSettings.h"

#include "Shotmark/document/CanonicalText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <cctype>
#include <chrono>
#include <memory>

namespace Shotmark {

namespace {

std::string replacingAll(std::string text, std::string_view token, std::string_view replacement) {
    // The search goes on behind the inserted text, so a replacement that contains the token itself
    // is not expanded again and the loop ends.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
        text.replace(at, token.size(), replacement);
    return text;
}

std::string todayMediumDate() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale::getDefault()));
    // Without a formatter the date is empty text, so "{date}" disappears from the watermark
    // instead of failing the export.
    if (!format) return {};
    const auto now =
        std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch());
    icu::UnicodeString formatted;
    format->format(static_cast<UDate>(now.count()), formatted, status);
    std::string text;
    if (U_SUCCESS(status)) formatted.toUTF8String(text);
    return text;
}

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The value of six characters read as an unsigned hexadecimal number: digits, or a sign and five digits
// (a minus only in front of zero).
std::optional<unsigned> hexValue(std::string_view digits) {
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    unsigned value = 0;
    for (char c : digits) {
        if (!isHexDigit(c)) return std::nullopt;
        // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 1 * 16 + 15 = 31.
        value =
            value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    // "-00000" passes as 0, while "-00001" is refused.
    if (negative && value != 0) return std::nullopt;
    return value;
}

} // namespace

std::string WatermarkSettings::expandedText(const std::optional<std::string>& fileName) const {
    // The date is formatted only when the text asks for it, which spares creating an ICU formatter
    // otherwise.
    return expandedText(fileName,
                        text.find("{date}") == std::string::npos ? std::string() : todayMediumDate());
}

std::string WatermarkSettings::expandedText(const std::optional<std::string>& fileName,
                                            std::string_view date) const {
    std::string result = text;
    // The date goes in before the file name, so a file name that happens to contain "{date}" is
    // shown as it is.
    if (result.find("{date}") != std::string::npos) result = replacingAll(result, "{date}", date);
    if (result.find("{filename}") != std::string::npos)
        result = replacingAll(result, "{filename}", fileName.value_or(std::string()));
    return result;
}

bool WatermarkSettings::operator==(const WatermarkSettings& other) const {
    return enabled == other.enabled && canonicallyEqual(text, other.text) && position == other.position &&
           opacity == other.opacity && fontSize == other.fontSize &&
           canonicallyEqual(colorHex, other.colorHex) && safeAreaMarginPercent == other.safeAreaMarginPercent;
}

std::optional<CodableColor> colorFromHex(std::string_view text) {
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Counted after the "#" is gone, so the short form "#FFF" is refused.
    if (text.size() != 6) return std::nullopt;
    const auto value = hexValue(text);
    if (!value) return std::nullopt;
    // "#FF8000" gives 255 / 255 = 1.0 at shift 16, 128 / 255 = 0.502 at shift 8 and 0.0 at shift
    // 0.
    const auto component = [&](int shift) { return static_cast<double>((*value >> shift) & 0xFF) / 255.0; };
    return CodableColor{component(16), component(8), component(0), 1.0};
}

} // namespace Shotmark
