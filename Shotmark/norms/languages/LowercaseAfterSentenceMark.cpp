#include "Shotmark/norms/languages/LowercaseAfterSentenceMark.h"

#include "Platform/Text.h"

#include <unicode/utf8.h>

namespace Shotmark {

namespace {

// The code point at `index` (moved past it), or -1 for an ill-formed sequence.
UChar32 codePointAt(std::string_view text, std::size_t& index) {
    auto at = static_cast<int32_t>(index);
    UChar32 c;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), at, static_cast<int32_t>(text.size()), c);
    index = static_cast<std::size_t>(at);
    return c;
}

bool holds(std::u32string_view set, UChar32 c) {
    return c >= 0 && set.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

} // namespace

LowercaseAfterSentenceMark::LowercaseAfterSentenceMark(std::u32string marks, std::u32string_view otherLetters)
    : marks_(std::move(marks)), letters_(U"abcdefghijklmnopqrstuvwxyz") {
    letters_ += otherLetters;
    for (const auto mark : marks_)
        markLeads_ += Platform::Text::fromUtf32(std::u32string(1, mark)).front();
}

// A lead byte never continues another sequence, so every byte found starts a code point; a full stop
// is one byte, so the byte before a mark tells whether the code point before it is one.
template <class Found> void LowercaseAfterSentenceMark::scan(std::string_view text, Found found) const {
    for (auto at = text.find_first_of(markLeads_); at != std::string_view::npos;
         at = text.find_first_of(markLeads_, at)) {
        const auto markStart = at;
        const bool isMark = holds(marks_, codePointAt(text, at));
        if (!isMark || (markStart > 0 && text[markStart - 1] == '.') || at >= text.size() || text[at] != ' ')
            continue;
        auto letterEnd = at + 1;
        if (!holds(letters_, codePointAt(text, letterEnd))) continue;
        if (!found(at + 1, letterEnd)) return;
        at = letterEnd;
    }
}

bool LowercaseAfterSentenceMark::search(std::string_view text) const {
    bool any = false;
    scan(text, [&](std::size_t, std::size_t) {
        any = true;
        return false;
    });
    return any;
}

std::vector<std::pair<std::size_t, std::size_t>>
LowercaseAfterSentenceMark::letters(std::string_view text) const {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    scan(text, [&](std::size_t begin, std::size_t end) {
        found.emplace_back(begin, end);
        return true;
    });
    return found;
}

} // namespace Shotmark
