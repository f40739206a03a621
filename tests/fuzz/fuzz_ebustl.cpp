// EBU-STL reader on arbitrary bytes; whatever it reads must write and read back without loss of count.
#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/EBUSTLWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto result = Shotmark::EBUSTLReader::parse(bytes);
    Shotmark::EBUSTLWriter::Options options;
    options.keptHeader = result.header;
    options.date = "000000";
    const auto written = Shotmark::EBUSTLWriter::make(result.entries, options);
    if (written.bytes.size() != 1024 + 128 * result.entries.size()) std::abort();
    if (!result.entries.empty() && Shotmark::EBUSTLReader::parse(written.bytes).entries.size() != result.entries.size())
        std::abort();
    return 0;
}
