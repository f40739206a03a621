// TTML reader on arbitrary bytes; whatever it reads must write and read back without loss of count.
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/TTMLWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = Shotmark::TTMLParser::parse(text);
    const auto again = Shotmark::TTMLParser::parse(Shotmark::TTMLWriter::make(entries, "fr", std::nullopt, 25));
    if (again.size() != entries.size()) std::abort();
    return 0;
}
