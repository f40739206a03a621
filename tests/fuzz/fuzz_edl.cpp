// EDL cut reader on arbitrary bytes; the cuts come back sorted and finite.
#include "Shotmark/formats/EDLReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto cuts = Shotmark::EDLReader::readCuts(text, 25.0);
    if (!std::is_sorted(cuts.begin(), cuts.end())) std::abort();
    if (!std::all_of(cuts.begin(), cuts.end(), [](double cut) { return std::isfinite(cut); })) std::abort();
    return 0;
}
