#include "Shotmark/norms/WordSplits.h"

#include "Shotmark/norms/NormsText.h"

#include "Platform/Text.h"

#include <unicode/utf8.h>

namespace Shotmark {

WordSplits::WordSplits(std::string_view text)
    : text_(NormsText::trimHorizontalSpace(text)), textLength_(NormsText::length(text_)) {
    joined_.reserve(text_.size());
    const auto length = static_cast<int32_t>(text_.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text_.data());
    std::size_t wordStart = 0;
    const auto addWord = [&](std::size_t end) {
        if (end <= wordStart) return;
        if (!joined_.empty()) joined_ += ' ';
        starts_.push_back(joined_.size());
        joined_ += text_.substr(wordStart, end - wordStart);
    };
    for (int32_t index = 0; index < length;) {
        const auto start = static_cast<std::size_t>(index);
        UChar32 c;
        U8_NEXT(bytes, index, length, c);
        if (c < 0 || !NormsText::isHorizontalSpace(static_cast<char32_t>(c))) continue;
        addWord(start);
        wordStart = static_cast<std::size_t>(index);
    }
    addWord(text_.size());
    measure();
}

// A space joins no character to its neighbours but a prepended mark before it
// and a combining mark after it, and every rule that looks further back stops
// at it. So a line cut at a word's edge holds the joined text's character
// breaks inside it, plus its own two ends.
void WordSplits::measure() {
    const auto breaks = Platform::Text::graphemeBoundaries(joined_);
    const auto total = static_cast<std::int64_t>(breaks.size());
    lengthThrough_.reserve(starts_.size());
    lengthFrom_.reserve(starts_.size());
    std::size_t passed = 0;
    for (std::int64_t index = 0; index < count(); ++index) {
        while (passed < breaks.size() && breaks[passed] <= startOf(index))
            ++passed;
        lengthFrom_.push_back(total - static_cast<std::int64_t>(passed));
        while (passed < breaks.size() && breaks[passed] < endOf(index))
            ++passed;
        lengthThrough_.push_back(static_cast<std::int64_t>(passed));
    }
}

std::size_t WordSplits::endOf(std::int64_t index) const {
    return index + 1 < count() ? startOf(index + 1) - 1 : joined_.size();
}

std::string_view WordSplits::word(std::int64_t index) const {
    return std::string_view(joined_).substr(startOf(index), endOf(index) - startOf(index));
}

std::string_view WordSplits::line1(std::int64_t split) const {
    return std::string_view(joined_).substr(0, split == 0 ? 0 : endOf(split - 1));
}

std::string_view WordSplits::line2(std::int64_t split) const {
    return split == count() ? std::string_view() : std::string_view(joined_).substr(startOf(split));
}

std::int64_t WordSplits::length1(std::int64_t split) const {
    return split == 0 ? 0 : lengthThrough_[static_cast<std::size_t>(split - 1)];
}

std::int64_t WordSplits::length2(std::int64_t split) const {
    return split == count() ? 0 : lengthFrom_[static_cast<std::size_t>(split)];
}

} // namespace Shotmark
