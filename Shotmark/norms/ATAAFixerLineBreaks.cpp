#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/norms/NormsText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unicode/utf8.h>

namespace Shotmark::ATAAFixer {

namespace {

// The words of a text trimmed of horizontal space, and the two lines of every split between them.
class Words {
public:
    explicit Words(std::string_view text) : text_(NormsText::trimHorizontalSpace(text)) {
        const auto length = static_cast<int32_t>(text_.size());
        const auto* bytes = reinterpret_cast<const uint8_t*>(text_.data());
        std::size_t wordStart = 0;
        for (int32_t index = 0; index < length;) {
            const auto start = static_cast<std::size_t>(index);
            UChar32 c;
            U8_NEXT(bytes, index, length, c);
            if (c < 0 || !NormsText::isHorizontalSpace(static_cast<char32_t>(c))) continue;
            if (start > wordStart) words_.push_back(text_.substr(wordStart, start - wordStart));
            wordStart = static_cast<std::size_t>(index);
        }
        if (text_.size() > wordStart) words_.push_back(text_.substr(wordStart));
    }

    std::string_view text() const { return text_; }
    std::int64_t textLength() const { return NormsText::length(text_); }
    std::int64_t count() const { return static_cast<std::int64_t>(words_.size()); }
    std::string_view word(std::int64_t index) const { return words_[static_cast<std::size_t>(index)]; }

    // Words [from, to) joined by single spaces.
    std::string joined(std::int64_t from, std::int64_t to) const {
        std::string line;
        for (auto i = from; i < to; ++i) {
            if (i > from) line += ' ';
            line += word(i);
        }
        return line;
    }

private:
    std::string_view text_;
    std::vector<std::string_view> words_;
};

// The two lines of split s (line 1 has the first s words) with their lengths.
struct Split {
    std::string line1;
    std::string line2;
    std::int64_t length1 = 0;
    std::int64_t length2 = 0;

    Split(const Words& words, std::int64_t s)
        : line1(words.joined(0, s)), line2(words.joined(s, words.count())), length1(NormsText::length(line1)),
          length2(NormsText::length(line2)) {}

    bool fits(std::int64_t maxChars) const { return length1 <= maxChars && length2 <= maxChars; }
    double largerShare() const {
        return static_cast<double>(std::max(length1, length2)) / static_cast<double>(length1 + length2);
    }
    std::int64_t difference() const { return std::llabs(length1 - length2); }
    bool isUnclean(const SubtitleLanguagePack& pack) const {
        return pack.endsWithHangingWord(line1) || pack.startsWithBindingWord(line2);
    }
    LineBreak lineBreak() const { return {line1, line2}; }
};

class Splits {
public:
    Splits(const Words& words, const SubtitleLanguagePack& pack) : words_(words), pack_(pack) {
        for (std::int64_t s = 0; s < words.count(); ++s)
            splits_.emplace_back(words, s);
    }

    const Split& at(std::int64_t s) const { return splits_[static_cast<std::size_t>(s)]; }
    bool isUnclean(std::int64_t s) const { return at(s).isUnclean(pack_); }

    // The first split after a word that matches `end` (never the first or last word) meeting `accept`.
    template <class Accept>
    std::optional<std::int64_t> afterPunctuation(const Platform::Regex& end, Accept accept) const {
        for (std::int64_t i = 1; i <= words_.count() - 2; ++i)
            if (end.search(words_.word(i)) && accept(i + 1)) return i + 1;
        return std::nullopt;
    }

    std::int64_t mostBalanced() const {
        const auto half = (words_.textLength() + 1) / 2;
        std::int64_t best = 1;
        for (std::int64_t s = 2; s < words_.count(); ++s)
            if (std::llabs(at(s).length1 - half) < std::llabs(at(best).length1 - half)) best = s;
        return best;
    }

    std::int64_t backwardFrom(std::int64_t best) const {
        if (best < 2) return best;
        auto s = best;
        while (isUnclean(s)) {
            if (s - 1 < 2) return 1;
            --s;
        }
        return s;
    }

    std::int64_t forwardFrom(std::int64_t best, std::int64_t maxChars) const {
        auto chosen = best;
        for (auto f = best + 1; f <= words_.count() - 1; ++f) {
            if (at(f).length1 > maxChars) break;
            chosen = f;
            if (!isUnclean(f)) break;
        }
        return chosen;
    }

private:
    const Words& words_;
    const SubtitleLanguagePack& pack_;
    std::vector<Split> splits_;
};

LineBreak oneLine(const Words& words) {
    return {std::string(words.text()), std::nullopt};
}

} // namespace

const Platform::Regex& sentenceEndRegex() {
    static const Platform::Regex regex("[.?!]$");
    return regex;
}

const Platform::Regex& clauseEndRegex() {
    static const Platform::Regex regex("[,:]$");
    return regex;
}

LineBreak bestLineBreak(std::string_view text, std::int64_t maxChars, const SubtitleLanguagePack& pack) {
    const Words words(text);
    if (words.textLength() <= maxChars || words.count() <= 1) return oneLine(words);
    const Splits splits(words, pack);
    if (words.count() >= 3) {
        const auto sentence = splits.afterPunctuation(sentenceEndRegex(), [&](std::int64_t s) {
            return splits.at(s).fits(maxChars) && splits.at(s).largerShare() <= 0.85;
        });
        if (sentence) return splits.at(*sentence).lineBreak();
        const auto clause = splits.afterPunctuation(clauseEndRegex(), [&](std::int64_t s) {
            return splits.at(s).fits(maxChars) && splits.at(s).largerShare() <= 0.8 && !splits.isUnclean(s);
        });
        if (clause) return splits.at(*clause).lineBreak();
    }
    const auto best = splits.mostBalanced();
    const auto backward = splits.backwardFrom(best);
    const auto forward = splits.forwardFrom(best, maxChars);
    const auto& forwardSplit = splits.at(forward);
    const bool forwardUsable = forwardSplit.fits(maxChars) && !splits.isUnclean(forward);
    const auto chosen =
        forwardUsable && forwardSplit.difference() < splits.at(backward).difference() ? forward : backward;
    if (!splits.at(chosen).fits(maxChars)) return oneLine(words);
    return splits.at(chosen).lineBreak();
}

std::optional<std::pair<std::string, std::string>>
pyramidLineBreak(std::string_view text, std::int64_t maxChars, const SubtitleLanguagePack& pack) {
    const Words words(text);
    if (words.count() < 2) return std::nullopt;
    const Splits splits(words, pack);
    std::vector<Candidate> candidates;
    for (std::int64_t s = 1; s < words.count(); ++s) {
        const auto& split = splits.at(s);
        if (!split.fits(maxChars) || split.length2 < split.length1) continue;
        candidates.push_back({s, split.length2 - split.length1, splits.isUnclean(s)});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::pair(a.hasHanging, a.diff) < std::pair(b.hasHanging, b.diff);
    });
    if (candidates.empty()) return std::nullopt;
    const auto& split = splits.at(candidates.front().split);
    return std::pair(split.line1, split.line2);
}

std::vector<std::string> wordWrap(std::string_view text, std::int64_t width) {
    const Words words(text);
    const auto length = words.textLength();
    if (length <= width || words.count() <= 1) return {std::string(words.text())};
    const auto lineCount = std::max<std::int64_t>(
        2, static_cast<std::int64_t>(std::ceil(static_cast<double>(length) / static_cast<double>(width))));
    const auto target = length / lineCount;
    std::vector<std::string> lines;
    std::string current;
    std::int64_t running = 0;
    for (std::int64_t i = 0; i < words.count(); ++i) {
        const auto word = words.word(i);
        const auto wordLength = NormsText::length(word);
        const auto grown = running + (current.empty() ? 0 : 1) + wordLength;
        if (static_cast<std::int64_t>(lines.size()) < lineCount - 1 && grown > target && !current.empty()) {
            lines.push_back(std::exchange(current, std::string(word)));
            running = wordLength;
        } else {
            if (!current.empty()) current += ' ';
            current += word;
            running = grown;
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

} // namespace Shotmark::ATAAFixer
