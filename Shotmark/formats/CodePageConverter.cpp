/*
 * Turns a single-byte code page into two tables by running all 256 byte values through an ICU
 * converter. named() builds one object per name under a mutex and keeps it until the program ends,
 * so the references it hands out stay valid. After construction the tables are only read, which is
 * why encode and decode take no lock.
 */
#include "Shotmark/formats/CodePageConverter.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Shotmark {

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// The character of one byte, or nothing when the code page leaves the byte unassigned.
std::optional<char32_t> decodeByte(UConverter* converter, std::uint8_t byte) {
    const char source = static_cast<char>(byte);
    UChar target[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    // Clears what the byte before may have left in the converter, above all after a failed
    // conversion.
    ucnv_reset(converter);
    const int32_t length = ucnv_toUChars(converter, target, 4, &source, 1, &status);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    UChar32 scalar = 0;
    int32_t offset = 0;
    U16_NEXT(target, offset, length, scalar);
    // One byte must give exactly one character. U+FFFD and U+001A are substitution characters, so
    // they count as unassigned.
    if (offset != length || scalar == 0xFFFD || scalar == 0x1A) return std::nullopt;
    return static_cast<char32_t>(scalar);
}

} // namespace

CodePageConverter::CodePageConverter(const char* icuName) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(icuName, &status));
    // The names are fixed in the source: a missing converter is a broken ICU installation.
    if (U_FAILURE(status)) std::abort();
    // ICU would otherwise replace an unassigned byte with a substitution character; stopping makes
    // decodeByte see a failure status.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int byte = 0; byte < 256; ++byte) {
        const auto scalar = decodeByte(converter.get(), static_cast<std::uint8_t>(byte));
        decoded_[static_cast<std::size_t>(byte)] = scalar;
        // emplace keeps the first entry, so when two bytes decode to the same character, encode
        // gives the lower byte.
        if (scalar) encoded_.emplace(*scalar, static_cast<std::uint8_t>(byte));
    }
}

const CodePageConverter& CodePageConverter::named(std::string_view icuName) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<CodePageConverter>, std::less<>> converters;
    // Held while a converter is built too, so two threads asking for the same new name cannot both
    // build it.
    const std::lock_guard lock(mutex);
    auto found = converters.find(icuName);
    if (found == converters.end()) {
        const std::string name(icuName);
        // Plain `new`, because std::make_unique cannot reach the private constructor.
        found = converters.emplace(name, std::unique_ptr<CodePageConverter>(new CodePageConverter(name.c_str()))).first;
    }
    return *found->second;
}

std::optional<std::uint8_t> CodePageConverter::encode(char32_t scalar) const {
    const auto found = encoded_.find(scalar);
    if (found == encoded_.end()) return std::nullopt;
    return found->second;
}

std::optional<char32_t> CodePageConverter::decode(std::uint8_t byte) const { return decoded_[byte]; }

} // namespace Shotmark
