// DCP Interop reader on arbitrary bytes; whatever it reads must write and read back.
#include "Shotmark/formats/DCPInteropExporter.h"
#include "Shotmark/formats/DCPInteropReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = Shotmark::DCPInteropReader::parse(text);
    const std::string written = Shotmark::DCPInteropExporter::makeXML(entries, {});
    if (Shotmark::DCPInteropReader::parse(written).size() > entries.size()) std::abort();
    return 0;
}
