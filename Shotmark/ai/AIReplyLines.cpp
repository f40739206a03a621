/*
 * Cuts a model's reply into lines and keeps those shaped like one JSON object, without parsing
 * them. The results are views into the reply, so its text must outlive them.
 */
#include "Shotmark/ai/AIReplyLines.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace Shotmark {

namespace {

bool isLineBreak(UChar32 c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isSpaceOrTab(UChar32 c) {
    // The macros give a negative value for malformed UTF-8; such a byte counts as text and ends
    // the trimming.
    return c == '\t' || (c >= 0 && u_charType(c) == U_SPACE_SEPARATOR);
}

std::string_view trimSpacesAndTabs(std::string_view line) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data());
    int32_t begin = 0;
    int32_t end = static_cast<int32_t>(line.size());
    while (begin < end) {
        int32_t next = begin;
        UChar32 c;
        U8_NEXT(bytes, next, end, c);
        if (!isSpaceOrTab(c)) break;
        begin = next;
    }
    while (end > begin) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, begin, previous, c);
        if (!isSpaceOrTab(c)) break;
        end = previous;
    }
    return line.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

bool looksLikeObject(std::string_view line) {
    return line.size() >= 2 && line.front() == '{' && line.back() == '}';
}

} // namespace

std::vector<std::string_view> AIReplyLines::objectLines(std::string_view reply) {
    std::vector<std::string_view> lines;
    const auto* bytes = reinterpret_cast<const uint8_t*>(reply.data());
    const auto length = static_cast<int32_t>(reply.size());
    int32_t lineStart = 0;
    int32_t index = 0;
    // Runs one step past the last byte, so that a reply without a final newline still gives up its
    // last line. An empty reply yields one empty line, which is dropped.
    while (index <= length) {
        const int32_t here = index;
        UChar32 c = -1;
        if (index < length) U8_NEXT(bytes, index, length, c);
        if (here == length || isLineBreak(c)) {
            auto line = trimSpacesAndTabs(reply.substr(static_cast<std::size_t>(lineStart),
                                                       static_cast<std::size_t>(here - lineStart)));
            if (looksLikeObject(line)) lines.push_back(line);
            if (here == length) break;
            // The index already stands past the break. CR LF thus makes an extra empty line
            // between the two, which the brace test drops.
            lineStart = index;
        }
    }
    return lines;
}

} // namespace Shotmark
