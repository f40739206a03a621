/*
 * Decodes one UTF-8 character at a time to find line breaks, and cuts text at them into views that
 * share the caller's memory.
 */
#include "Platform/LineBreaks.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace Platform {

std::size_t LineBreaks::lengthAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return 0;
    // Every break is at most three bytes long, and a CR LF two.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + index);
    // Four bytes hold any UTF-8 character, and the cap keeps the count within int32_t however long
    // the text is.
    const auto available = static_cast<int32_t>(std::min<std::size_t>(text.size() - index, 4));
    int32_t length = 0;
    UChar32 character;
    U8_NEXT(bytes, length, available, character);
    if (character < 0 || !isBreak(static_cast<char32_t>(character))) return 0;
    // For "\r\n" the length grows from 1 to 2; a CR at the very end has no next byte to look at.
    if (length < available && continuesBreak(static_cast<char32_t>(character), bytes[length])) ++length;
    return static_cast<std::size_t>(length);
}

std::vector<std::string_view> LineBreaks::parts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t length = lengthAt(text, index);
        if (length == 0) {
            // Stepping by single bytes is enough: one inside a longer character decodes as
            // malformed and so is no break.
            ++index;
            continue;
        }
        parts.push_back(text.substr(start, index - start));
        index += length;
        start = index;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace Platform
