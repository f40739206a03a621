/*
 * Converts numbers to and from text independently of the process locale: parsing passes a C locale
 * explicitly, and std::to_chars uses none.
 */
#include "Platform/DecimalNumber.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace Platform {

namespace {
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}
} // namespace

std::optional<double> DecimalNumber::parseFinite(std::string_view text) {
    // strtod would skip leading white space; a piece that starts with it is not a number here.
    if (text.empty() || std::string_view(" \t\n\v\f\r").find(text.front()) != std::string_view::npos)
        return std::nullopt;
    // The copy adds the terminating zero that strtod needs and a string_view does not promise.
    const std::string piece(text);
    char* end = nullptr;
    const double value = strtod_l(piece.c_str(), &end, cLocale());
    // "1.5x" stops before its end and "1e999" becomes infinity, so both are refused.
    if (end != piece.c_str() + piece.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string DecimalNumber::fixed(double value, int decimals) {
    // Sign, 309 digits and point leave 89 decimals even for the largest double; text that does not
    // fit comes back empty.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? std::string(buffer, written.ptr) : std::string();
}

std::string DecimalNumber::shortest(double value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

} // namespace Platform
