// Font collection extractor on arbitrary bytes: a face it returns is a whole font whose checksum holds.
#include "Shotmark/formats/TTCExtractor.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::uint32_t face = 0; face < 2; ++face) {
        const auto font = Shotmark::TTCExtractor::extract(bytes, face);
        if (!font) continue;
        if (font->size() % 4 != 0) std::abort();
        std::uint32_t sum = 0;
        for (std::size_t offset = 0; offset < font->size(); offset += 4)
            for (std::size_t index = 0; index < 4; ++index)
                sum += static_cast<std::uint32_t>(static_cast<std::uint8_t>((*font)[offset + index])) << (24 - 8 * index);
        if (sum != 0xB1B0AFBAu) std::abort();
    }
    return 0;
}
