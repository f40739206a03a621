#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace Shotmark {

// A single-byte code page (code page 850, the ISO 8859 parts) as two lookup tables built once
// from ICU's converter, so that coding a character is a table look-up.
class CodePageConverter {
public:
    // The shared converter of an ICU code page name ("ibm-850", "ISO-8859-6"); built on first use.
    static const CodePageConverter& named(std::string_view icuName);

    std::optional<std::uint8_t> encode(char32_t scalar) const;
    std::optional<char32_t> decode(std::uint8_t byte) const;

private:
    explicit CodePageConverter(const char* icuName);

    std::array<std::optional<char32_t>, 256> decoded_{};
    std::unordered_map<char32_t, std::uint8_t> encoded_;
};

} // namespace Shotmark
