#include "Shotmark/norms/WordSplits.h"

#include "Shotmark/norms/NormsText.h"

#include "Platform/Text.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace Shotmark {

namespace {

// Hands each word of `text` (its runs of characters between horizontal space) to `take` in order,
// until `take` returns false.
template <class Take> void forEachWord(std::string_view text, Take take) {
    const auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    std::size_t wordStart = 0;
    const auto takeUpTo = [&](std::size_t end) {
        return end <= wordStart || take(text.substr(wordStart, end - wordStart));
    };
    for (int32_t index = 0; index < length;) {
        const auto start = static_cast<std::size_t>(index);
        UChar32 c;
        U8_NEXT(bytes, index, length, c);
        if (c < 0 || !NormsText::isHorizontalSpace(static_cast<char32_t>(c))) continue;
        if (!takeUpTo(start)) return;
        wordStart = static_cast<std::size_t>(index);
    }
    takeUpTo(text.size());
}

void appendWord(std::string& joined, std::string_view word) {
    if (!joined.empty()) joined += ' ';
    joined += word;
}

} // namespace

WordSplits::WordSplits(std::string_view text)
    : text_(NormsText::trimHorizontalSpace(text)), textLength_(NormsText::length(text_)) {
    joined_.reserve(text_.size());
    forEachWord(text_, [&](std::string_view word) {
        starts_.push_back(joined_.empty() ? 0 : joined_.size() + 1);
        appendWord(joined_, word);
        return true;
    });
    measure();
}

// Joined words of a prefix twice as long each time: a prefix has no more characters than the whole.
bool WordSplits::joinedLongerThan(std::string_view text, std::int64_t characters) {
    const auto trimmed = NormsText::trimHorizontalSpace(text);
    for (auto bytes = 4 * static_cast<std::size_t>(std::max<std::int64_t>(characters, 0) + 16);; bytes *= 2) {
        std::string joined;
        bool whole = true;
        forEachWord(trimmed, [&](std::string_view word) {
            whole = joined.size() < bytes;
            if (whole) appendWord(joined, word);
            return whole;
        });
        if (NormsText::longerThan(joined, characters)) return true;
        if (whole) return false;
    }
}

// A space joins no character to its neighbours but a prepended mark before it and a combining mark
// after it, and every rule that looks further back stops at it. So a line cut at a word's edge holds
// the joined text's character breaks inside it, plus its own two ends; and the joined text's breaks
// are found chunk by chunk of whole words, each chunk read with the space before it so that the
// break after that space is its own.
void WordSplits::measure() {
    lengthThrough_.reserve(starts_.size());
    lengthFrom_.reserve(starts_.size());
    const std::string_view joined(joined_);
    // Breaks of the joined text before the current chunk's, its start included.
    std::int64_t counted = 0;
    for (std::int64_t first = 0; first < count();) {
        auto last = first + 1;
        while (last < count() && startOf(last) - startOf(first) < chunkBytes)
            ++last;
        const std::size_t chunkStart = first == 0 ? 0 : startOf(first) - 1;
        const std::size_t chunkEnd = last == count() ? joined.size() : startOf(last);
        const auto breaks =
            Platform::Text::graphemeBoundaries(joined.substr(chunkStart, chunkEnd - chunkStart));
        // Its own breaks: after its first byte (the text's start is the first chunk's), before its end.
        const auto begin = breaks.begin() + (first == 0 ? 0 : 1);
        const auto end = breaks.end() - 1;
        auto passed = begin;
        for (auto index = first; index < last; ++index) {
            while (passed != end && chunkStart + *passed <= startOf(index))
                ++passed;
            lengthFrom_.push_back(counted + (passed - begin));
            while (passed != end && chunkStart + *passed < endOf(index))
                ++passed;
            lengthThrough_.push_back(counted + (passed - begin));
        }
        counted += end - begin;
        first = last;
    }
    // Every break and the text's end, less those up to a word's start.
    for (auto& length : lengthFrom_)
        length = counted + 1 - length;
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
