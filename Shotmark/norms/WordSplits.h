#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The words of a text trimmed of horizontal space, and every split of them into
// two lines joined by single spaces. The lines of a split are slices of one
// rejoined copy of the text and their lengths in characters come from running
// sums, so a text is measured once however many words it holds.
class WordSplits {
public:
    explicit WordSplits(std::string_view text);

    // The words of `text` joined by single spaces hold more than `characters` characters. Reads
    // about that many, not the whole text: a text that long has no split whose two lines are each
    // at most half as long.
    static bool joinedLongerThan(std::string_view text, std::int64_t characters);

    // The text trimmed of horizontal space, its inner space as given.
    std::string_view text() const { return text_; }
    std::int64_t textLength() const { return textLength_; }
    std::int64_t count() const { return static_cast<std::int64_t>(starts_.size()); }
    std::string_view word(std::int64_t index) const;

    // Split s puts the first s words on line 1 and the others on line 2, for 0 <=
    // s <= count().
    std::string_view line1(std::int64_t split) const;
    std::string_view line2(std::int64_t split) const;
    std::int64_t length1(std::int64_t split) const;
    std::int64_t length2(std::int64_t split) const;

private:
    std::size_t startOf(std::int64_t index) const { return starts_[static_cast<std::size_t>(index)]; }
    std::size_t endOf(std::int64_t index) const;
    void measure();

    // Enough words to read at a time that reading costs little, few enough that their breaks stay small.
    static constexpr std::size_t chunkBytes = 16 * 1024;

    std::string_view text_;
    std::int64_t textLength_ = 0;
    // The words joined by single spaces, and where each word starts in it.
    std::string joined_;
    std::vector<std::size_t> starts_;
    // Per word: the characters of the joined text up to its end, and from its
    // start on, each measured as a line of its own.
    std::vector<std::int64_t> lengthThrough_;
    std::vector<std::int64_t> lengthFrom_;
};

} // namespace Shotmark
