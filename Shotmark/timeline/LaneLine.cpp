/*
 * Cuts UTF-8 text between code points by counting their first bytes, and only then converts the
 * kept part to a QString.
 */
#include "Shotmark/timeline/LaneLine.h"

#include "Shotmark/list/LineBreakMarks.h"

namespace Shotmark::LaneLine {

namespace {

bool startsCodePoint(char byte) {
    // Continuation bytes have the form 10xxxxxx; the others begin a code point.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string_view shownPart(std::string_view line) {
    std::size_t codePoints = 0;
    // The cut falls before the first byte of code point 1025.
    for (std::size_t offset = 0; offset < line.size(); ++offset)
        if (startsCodePoint(line[offset]) && ++codePoints > maxShownCodePoints) return line.substr(0, offset);
    return line;
}

QString shown(std::string_view line) {
    const std::string_view part = shownPart(line);
    return LineBreakMarks::shown(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
}

} // namespace Shotmark::LaneLine
