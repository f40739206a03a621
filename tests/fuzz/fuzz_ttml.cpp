// TTML reader on arbitrary bytes; whatever it reads must write and read back without loss of count,
// and read as the whole tree reads it: a document type declaration at the end, which the reader's
// scanner does not know, has it build the whole tree rather than read paragraphs without spans apart.
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/TTMLWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool readAlike(std::vector<Shotmark::SubtitleEntry> first,
               const std::vector<Shotmark::SubtitleEntry>& second) {
    if (first.size() != second.size()) return false;
    for (std::size_t index = 0; index < first.size(); ++index) {
        first[index].id = second[index].id;
        if (!(first[index] == second[index])) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Shotmark::TTMLReadEffort effort;
    const auto entries = Shotmark::TTMLParser::parse(text, effort);
    const auto again =
        Shotmark::TTMLParser::parse(Shotmark::TTMLWriter::make(entries, "fr", std::nullopt, 25));
    if (again.size() != entries.size()) std::abort();
    // The budget of text follows the document's size, which the declaration changes.
    Shotmark::TTMLReadEffort wholeEffort;
    const auto whole = Shotmark::TTMLParser::parse(std::string(text) + "<!DOCTYPE tt>", wholeEffort);
    if (!effort.restLeftOut && !wholeEffort.restLeftOut && !readAlike(whole, entries)) std::abort();
    return 0;
}
