/*
 * Turns a packed code into text by splitting it into bytes, trimming both ends and encoding what
 * is left.
 */
#include "FramewrightCore/FourCharCode.h"

#include "Platform/Text.h"

#include <vector>

namespace FramewrightCore {

namespace {

bool isTrimmed(std::uint8_t byte) {
    return byte == ' ' || byte == '\t' || byte == 0xA0;
}

} // namespace

std::string fourCharCodeString(std::uint32_t code) {
    std::vector<std::uint8_t> bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(code >> shift));
    auto first = bytes.begin();
    auto last = bytes.end();
    while (first != last && isTrimmed(*first))
        ++first;
    // A code of four spaces is used up by the loop above, so this one stops at once and the text
    // is empty.
    while (last != first && isTrimmed(*(last - 1)))
        --last;
    std::string text;
    for (auto byte = first; byte != last; ++byte)
        Platform::Text::appendUtf8(text, *byte);
    return text;
}

} // namespace FramewrightCore
