// WebVTT reader on arbitrary bytes; whatever it reads must write and read back without loss of count.
#include "Shotmark/formats/WebVTTParser.h"
#include "Shotmark/formats/WebVTTWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = Shotmark::WebVTTParser::parse(text);
    std::size_t withText = 0;
    for (const auto& entry : entries)
        if (!Shotmark::WebVTTWriter::make({entry}).ends_with("\n\n")) ++withText;
    if (Shotmark::WebVTTParser::parse(Shotmark::WebVTTWriter::make(entries)).size() != withText) std::abort();
    return 0;
}
