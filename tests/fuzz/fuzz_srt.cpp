// SRT reader on arbitrary bytes; whatever it reads must write and read back without loss of count.
#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/SRTWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = Shotmark::SRTParser::parse(text);
    if (Shotmark::SRTParser::parse(Shotmark::SRTWriter::make(entries)).size() != entries.size()) std::abort();
    return 0;
}
