#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/norms/NormsText.h"
#include "Shotmark/norms/WordSplits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace Shotmark::ATAAFixer {

namespace {

// `end` is one of `marks` at the end of the word, where ICU's "$" also stands before one final line
// break: only a word that ends in a line break needs a matcher.
bool endsWithMark(std::string_view word, std::string_view marks, const Platform::Regex& end) {
    if (word.empty() || word.find_first_of(marks) == std::string_view::npos) return false;
    if (marks.find(word.back()) != std::string_view::npos) return true;
    constexpr std::array<std::string_view, 7> lineBreaks{"\n",     "\v",     "\f",    "\r",
                                                         "\u0085", "\u2028", "\u2029"};
    const bool endsInLineBreak =
        std::any_of(lineBreaks.begin(), lineBreaks.end(),
                    [&](std::string_view lineBreak) { return word.ends_with(lineBreak); });
    // In "oui?\n" the last byte is the break and not the mark, so only the pattern can tell.
    return endsInLineBreak && end.search(word);
}

// The break rules over the measured splits of one text; a split's lines are made only when chosen.
class Splits {
public:
    Splits(const WordSplits& words, const SubtitleLanguagePack& pack, std::int64_t maxChars)
        : words_(words), pack_(pack), maxChars_(maxChars) {}

    bool fits(std::int64_t s) const {
        return words_.length1(s) <= maxChars_ && words_.length2(s) <= maxChars_;
    }
    double largerShare(std::int64_t s) const {
        const auto length1 = words_.length1(s);
        const auto length2 = words_.length2(s);
        return static_cast<double>(std::max(length1, length2)) / static_cast<double>(length1 + length2);
    }
    std::int64_t difference(std::int64_t s) const {
        return std::llabs(words_.length1(s) - words_.length2(s));
    }
    bool isUnclean(std::int64_t s) const {
        return pack_.endsWithHangingWord(words_.line1(s)) || pack_.startsWithBindingWord(words_.line2(s));
    }
    LineBreak lineBreak(std::int64_t s) const {
        return {std::string(words_.line1(s)), std::string(words_.line2(s))};
    }

    // The first split after a word that matches `end` (never the first or last word) meeting `accept`.
    template <class Accept>
    std::optional<std::int64_t> afterPunctuation(const Platform::Regex& end, std::string_view marks,
                                                 Accept accept) const {
        for (std::int64_t i = 1; i <= words_.count() - 2; ++i)
            if (endsWithMark(words_.word(i), marks, end) && accept(i + 1)) return i + 1;
        return std::nullopt;
    }

    std::int64_t mostBalanced() const {
        const auto half = (words_.textLength() + 1) / 2;
        std::int64_t best = 1;
        for (std::int64_t s = 2; s < words_.count(); ++s)
            if (std::llabs(words_.length1(s) - half) < std::llabs(words_.length1(best) - half)) best = s;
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

    std::int64_t forwardFrom(std::int64_t best) const {
        auto chosen = best;
        for (auto f = best + 1; f <= words_.count() - 1; ++f) {
            if (words_.length1(f) > maxChars_) break;
            chosen = f;
            if (!isUnclean(f)) break;
        }
        return chosen;
    }

private:
    const WordSplits& words_;
    const SubtitleLanguagePack& pack_;
    std::int64_t maxChars_;
};

LineBreak oneLine(const WordSplits& words) {
    return {std::string(words.text()), std::nullopt};
}

// The two lines of a split hold the text's characters but the space between them, so a text of
// more than twice the limit and that space has no split that fits.
bool noSplitFits(std::string_view text, std::int64_t maxChars) {
    // A limit beyond the text's bytes fits it whole, and doubling it could overflow.
    if (maxChars >= static_cast<std::int64_t>(text.size())) return false;
    // With a limit of 40, two lines hold at most 40 + 1 + 40 = 81, so a text of 82 is turned away
    // unmeasured.
    return WordSplits::joinedLongerThan(text, 2 * maxChars + 1);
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
    if (noSplitFits(text, maxChars)) return {std::string(NormsText::trimHorizontalSpace(text)), std::nullopt};
    const WordSplits words(text);
    if (words.textLength() <= maxChars || words.count() <= 1) return oneLine(words);
    const Splits splits(words, pack, maxChars);
    if (words.count() >= 3) {
        // The first sentence end that qualifies wins, not the most balanced one, and an unclean
        // split is accepted. With a limit of 40, lines of 33 and 7 have a share of 0.825 and pass.
        const auto sentence = splits.afterPunctuation(sentenceEndRegex(), ".?!", [&](std::int64_t s) {
            return splits.fits(s) && splits.largerShare(s) <= 0.85;
        });
        if (sentence) return splits.lineBreak(*sentence);
        // A clause end must be better balanced and also clean: 33 and 7 fail here, while 32 and 8
        // pass at 0.8.
        const auto clause = splits.afterPunctuation(clauseEndRegex(), ",:", [&](std::int64_t s) {
            return splits.fits(s) && splits.largerShare(s) <= 0.8 && !splits.isUnclean(s);
        });
        if (clause) return splits.lineBreak(*clause);
    }
    const auto best = splits.mostBalanced();
    const auto backward = splits.backwardFrom(best);
    const auto forward = splits.forwardFrom(best);
    const bool forwardUsable = splits.fits(forward) && !splits.isUnclean(forward);
    // Backward wins ties: a forward difference of 4 against 6 is taken, 6 against 6 is not.
    const auto chosen =
        forwardUsable && splits.difference(forward) < splits.difference(backward) ? forward : backward;
    if (!splits.fits(chosen)) return oneLine(words);
    return splits.lineBreak(chosen);
}

std::optional<std::pair<std::string, std::string>>
pyramidLineBreak(std::string_view text, std::int64_t maxChars, const SubtitleLanguagePack& pack) {
    if (noSplitFits(text, maxChars)) return std::nullopt;
    const WordSplits words(text);
    if (words.count() < 2) return std::nullopt;
    const Splits splits(words, pack, maxChars);
    std::vector<Candidate> candidates;
    for (std::int64_t s = 1; s < words.count(); ++s) {
        if (!splits.fits(s) || words.length2(s) < words.length1(s)) continue;
        candidates.push_back({s, words.length2(s) - words.length1(s), splits.isUnclean(s)});
    }
    // false sorts before true, so a clean split with a difference of 12 beats a hanging one with
    // 2.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::pair(a.hasHanging, a.diff) < std::pair(b.hasHanging, b.diff);
    });
    if (candidates.empty()) return std::nullopt;
    const auto chosen = candidates.front().split;
    return std::pair(std::string(words.line1(chosen)), std::string(words.line2(chosen)));
}

std::vector<std::string> wordWrap(std::string_view text, std::int64_t width) {
    const WordSplits words(text);
    const auto length = words.textLength();
    if (length <= width || words.count() <= 1) return {std::string(words.text())};
    // 120 characters at a width of 50 give 2.4, so three lines, each aiming at 120 / 3 = 40.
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
        // A line closes before the word that would pass the target: at 36 of 40, a word of 5 makes
        // 42 and starts the next line. The last line takes all that remains, even past the width.
        // Testing current keeps an overlong first word from leaving an empty line.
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
