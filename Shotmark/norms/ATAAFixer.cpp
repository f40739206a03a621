/*
 * Rewrites a subtitle's text by typography, capital, dash and line-break rules and returns a
 * changed copy; the entry passed in stays as it was. The ordinary path loads the first two lines
 * into a TextFix, cleans them, and then either gives them dialogue dashes or looks for a better
 * break before writing them back. Free burn text takes another path: its lines are cleaned one by
 * one, joined into a single text and wrapped at a fixed width. Both paths read the previous
 * subtitle only to learn whether this one opens a sentence.
 */
#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/norms/NormsText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <unicode/utf8.h>
#include <utility>

namespace Shotmark::ATAAFixer {

namespace {

constexpr std::string_view dialogueDash = "- ";
constexpr std::string_view musicMarker = "\u266a";
constexpr std::int64_t freeBurnWidth = 50;
constexpr std::string_view forbiddenCharacters = "[]();";
// The passes of the break rules after which lines that have not settled keep their first break.
constexpr std::size_t mostBreakPasses = 4;
// A line 1 ending in one of these is not merged with line 2.
constexpr std::array<std::string_view, 7> joiningStops{".", ",", ";", ":", "!", "?", "\u2026"};
// Skipped before the letter that capitalizeFirstLetter raises.
constexpr std::u32string_view leadingMarks = U"-\u2014 \"\u00ab\t";

// A missing line reads as empty, so callers need not check how many lines an entry has.
std::string lineAt(const SubtitleEntry& entry, std::size_t index) {
    return index < entry.lines.size() ? entry.lines[index] : std::string();
}

void giveEllipses(std::string& text) {
    NormsText::replaceAll(text, "...", "\u2026");
}

// Copies only a text that holds a forbidden character.
void dropForbiddenCharacters(std::string& text) {
    if (text.find_first_of(forbiddenCharacters) != std::string::npos) text = removeForbiddenCharacters(text);
}

// The line moved out of the entry, which is about to get its fixed lines.
std::string takeLine(SubtitleEntry& entry, std::size_t index) {
    return index < entry.lines.size() ? std::move(entry.lines[index]) : std::string();
}

void trimInPlace(std::string& text) {
    const auto kept = NormsText::trimHorizontalSpace(text);
    // Trimming only takes from the ends, so an equal size means an unchanged text and nothing has
    // to be rebuilt.
    if (kept.size() == text.size()) return;
    text = std::string(kept);
}

std::string trimmed(std::string_view text) {
    return std::string(NormsText::trimHorizontalSpace(text));
}

// The joined non-empty lines of the previous subtitle end a sentence.
bool endsSentence(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    const auto text = NormsText::trimHorizontalSpace(joined);
    // The previous subtitle may not have been through a fix, so three plain dots are ruled out
    // here before the last one could pass for a full stop.
    return !text.ends_with("...") && NormsText::lastCharacterIsOneOf(text, ".?!");
}

std::vector<std::string> firstTwoLines(const SubtitleEntry& entry) {
    return {lineAt(entry, 0), lineAt(entry, 1)};
}

bool endsWithJoiningStop(std::string_view text) {
    return std::any_of(joiningStops.begin(), joiningStops.end(),
                       [&](std::string_view stop) { return NormsText::lastCharacterIs(text, stop); });
}

// A line 2 opening with one of these is neither merged nor re-balanced.
bool startsWithLine2Guard(std::string_view line2) {
    const auto text = NormsText::trimHorizontalSpace(line2);
    // The mark has to be a character of its own: where firstCharacterEnd counts more than one byte
    // as the first character, the line is not guarded.
    return !text.empty() && std::string_view("*-(").find(text.front()) != std::string_view::npos &&
           NormsText::firstCharacterEnd(text) == 1;
}

std::int64_t lengthDifference(std::string_view a, std::string_view b) {
    return std::llabs(NormsText::length(a) - NormsText::length(b));
}

// The two lines of one subtitle on their way through the rules. Call normalize first, since the
// later steps expect trimmed lines and single-character ellipses. Only a reference to the language
// pack is kept, so the pack has to outlive the object.
class TextFix {
public:
    using Lines = std::pair<std::string, std::string>;

    TextFix(std::string line1, std::string line2, const SubtitleLanguagePack& pack, std::int64_t maxChars)
        : l1_(std::move(line1)), l2_(std::move(line2)), pack_(pack), maxChars_(maxChars) {}

    void normalize() {
        for (auto* line : {&l1_, &l2_}) {
            *line = pack_.normalizeTypography(*line);
            // Before the ellipses, so that dots parted only by forbidden characters still become
            // one: ".[.]." turns into "..." and then into a single ellipsis.
            dropForbiddenCharacters(*line);
            giveEllipses(*line);
            *line = pack_.fixCapitalization(*line);
        }
        // The rules from here on weigh the lines as they are written, without the space around them.
        trim();
    }

    // Before the capitals, so that a line 2 freed of its dashes gets its capital in the same fix.
    void dropDialogueDashes() {
        // Repeated dashes all go: "- - Hi" becomes "- Hi" and then "Hi". Each round shortens the
        // line, so the loop ends.
        for (auto* line : {&l1_, &l2_})
            while (line->starts_with(dialogueDash))
                *line = trimmed(withoutDialogueDash(*line));
    }

    void capitalize(const SubtitleEntry* previous) {
        if (!l2_.empty() && NormsText::lastCharacterIsOneOf(l1_, ".?!") &&
            NormsText::startsWithLowercaseLetter(l2_))
            l2_ = NormsText::upperFirstCharacter(l2_);
        if (previous && endsSentence(firstTwoLines(*previous))) l1_ = capitalizeFirstLetter(l1_);
    }

    void giveDialogueDashes() {
        l1_ = withDialogueDash(l1_);
        if (!l2_.empty()) l2_ = withDialogueDash(l2_);
    }

    void rebreak() {
        splitOneLongLine();
        settleBreak();
    }

    void trim() {
        trimInPlace(l1_);
        trimInPlace(l2_);
    }

    void addSmeMarkers(SubtitleEntry& entry) {
        if (entry.kind == SubtitleEntryKind::soundEffect) {
            l1_ = "[" + l1_;
            (l2_.empty() ? l1_ : l2_) += "]";
        } else if (entry.kind == SubtitleEntryKind::music) {
            addMusicMarkers();
        } else if (entry.kind == SubtitleEntryKind::dialogue &&
                   (l1_.find(musicMarker) != std::string::npos ||
                    l2_.find(musicMarker) != std::string::npos)) {
            // Only the kind changes here; the lines keep the marks they have.
            entry.kind = SubtitleEntryKind::music;
        }
    }

    void writeInto(SubtitleEntry& entry) const {
        entry.setLine1(l1_);
        entry.setLine2(l2_);
    }

private:
    bool isUnclean(std::string_view line1, std::string_view line2) const {
        return pack_.endsWithHangingWord(line1) || pack_.startsWithBindingWord(line2);
    }

    void splitOneLongLine() {
        // Only a single line over the limit is split here; what comes out then goes through the
        // same break rules as a text that arrived in two lines.
        if (!l2_.empty() || !NormsText::longerThan(l1_, maxChars_)) return;
        auto broken = bestLineBreak(l1_, maxChars_, pack_);
        l1_ = std::move(broken.line1);
        l2_ = broken.line2.value_or("");
    }

    // The break rules run again on what they made until they keep it. Two of them can undo each other:
    // the balance rule breaks an unbalanced pair at its balanced split, and the rule for a line 1 more
    // than 4 characters longer goes back to a pyramid. Where the rules come back to lines they left, or
    // have not settled within a few passes, the text keeps the break it came with, so that a second fix
    // finds nothing to do.
    void settleBreak() {
        // The breaks given up so far, oldest first. The front one is the break that
        // splitOneLongLine handed over, and it is what the text returns to when the rules do not
        // settle.
        std::vector<Lines> left;
        while (auto next = rebroken()) {
            if (next->first == l1_ && next->second == l2_) return;
            const bool cameBack = std::find(left.begin(), left.end(), *next) != left.end();
            // Up to four changed breaks are accepted; if the fifth pass still wants another, the
            // first break is restored. The list cannot be empty here, as either condition needs an
            // earlier entry.
            if (cameBack || left.size() == mostBreakPasses) {
                take(std::move(left.front()));
                return;
            }
            left.emplace_back(std::exchange(l1_, std::move(next->first)),
                              std::exchange(l2_, std::move(next->second)));
        }
    }

    // One pass of the break rules over the current lines; none when they keep them.
    std::optional<Lines> rebroken() const {
        auto repaired = repairedBadBreak();
        // The merge and balance rules see the repaired lines when there are any, so one pass can
        // both repair a break and improve on it.
        const auto& line1 = repaired ? repaired->first : l1_;
        const auto& line2 = repaired ? repaired->second : l2_;
        if (line2.empty() || startsWithLine2Guard(line2)) return repaired;
        if (auto merged = mergedOrBalanced(line1, line2)) return merged;
        return repaired;
    }

    std::optional<Lines> repairedBadBreak() const {
        if (l2_.empty() || !isUnclean(l1_, l2_)) return std::nullopt;
        auto broken = bestLineBreak(l1_ + " " + l2_, maxChars_, pack_);
        if (!broken.line2 || isUnclean(broken.line1, *broken.line2)) return std::nullopt;
        // A clean break may be less even than the old one by at most 8 characters. For lines of 10
        // and 12, a split into 6 and 16 (difference 10) passes, while 5 and 17 (difference 12) is
        // refused.
        if (lengthDifference(broken.line1, *broken.line2) > lengthDifference(l1_, l2_) + 8)
            return std::nullopt;
        return Lines(std::move(broken.line1), std::move(*broken.line2));
    }

    std::optional<Lines> mergedOrBalanced(const std::string& line1, const std::string& line2) const {
        auto joined = line1 + " " + line2;
        // The joining space counts: with a limit of 40, lines of 20 and 19 fit exactly and merge,
        // while 20 and 20 make 41 and stay apart.
        if (!endsWithJoiningStop(NormsText::trimHorizontalSpace(line1)) &&
            !NormsText::longerThan(joined, maxChars_))
            return Lines(std::move(joined), std::string());
        return balanced(line1, line2, joined);
    }

    std::optional<Lines> balanced(const std::string& line1, const std::string& line2,
                                  const std::string& joined) const {
        const auto c1 = NormsText::length(line1);
        const auto c2 = NormsText::length(line2);
        const auto shorter = std::min(c1, c2);
        // Either line may be the long one: 31 against 10 is unbalanced, 30 against 10 is not.
        // Asking for at least 1 keeps an empty line from causing a division by zero.
        const bool unbalanced =
            shorter >= 1 && static_cast<double>(std::max(c1, c2)) / static_cast<double>(shorter) > 3.0;
        const bool hanging = isUnclean(line1, line2);
        const bool topHeavy = c1 > c2 + 4;
        if (!hanging && !unbalanced && !topHeavy) return std::nullopt;
        auto broken = bestLineBreak(joined, maxChars_, pack_);
        if (!broken.line2) {
            // No second line came back. A text within the limit becomes one line, even after a
            // stop that kept mergedOrBalanced from joining it; a longer one needs a pyramid or
            // keeps its break.
            if (!NormsText::longerThan(joined, maxChars_))
                return Lines(std::move(broken.line1), std::string());
            if (topHeavy) return pyramid(joined);
            return std::nullopt;
        }
        auto& n1 = broken.line1;
        auto& n2 = *broken.line2;
        const auto oldDiff = std::llabs(c1 - c2);
        const auto newDiff = lengthDifference(n1, n2);
        const bool newHanging = isUnclean(n1, n2);
        // Taken when the lines get closer in length, or when the new break cures a hanging word
        // and costs no more than 8 characters of evenness.
        if (newDiff < oldDiff || (!newHanging && hanging && newDiff <= oldDiff + 8))
            return Lines(std::move(n1), std::move(n2));
        if (!topHeavy) return std::nullopt;
        if (NormsText::length(n2) < NormsText::length(n1) || newHanging) return pyramid(joined);
        return Lines(std::move(n1), std::move(n2));
    }

    std::optional<Lines> pyramid(const std::string& joined) const {
        return pyramidLineBreak(joined, maxChars_, pack_);
    }

    void take(Lines lines) {
        l1_ = std::move(lines.first);
        l2_ = std::move(lines.second);
    }

    void addMusicMarkers() {
        if (l1_.find(musicMarker) != std::string::npos) return;
        l1_ = std::string(musicMarker) + " " + l1_;
        auto& closing = l2_.empty() ? l1_ : l2_;
        if (!closing.ends_with(musicMarker)) closing += " " + std::string(musicMarker);
    }

    std::string l1_;
    std::string l2_;
    const SubtitleLanguagePack& pack_;
    std::int64_t maxChars_;
};

} // namespace

SubtitleEntry fix(const SubtitleEntry& entry, const SubtitleEntry* previous, const ATAAProfile& profile,
                  bool smeExtended, bool freeBurn) {
    if (freeBurn) return fixFreeBurn(entry, previous, profile);
    auto fixed = entry;
    // The lines are moved out of the copy, not out of the entry, which is still read below.
    TextFix text(takeLine(fixed, 0), takeLine(fixed, 1), languagePack(profile.language),
                 profile.maxCharsPerLine);
    text.normalize();
    if (!entry.isDialog) text.dropDialogueDashes();
    text.capitalize(previous);
    // Dialogue keeps its two lines as they are, since the break rules could merge them or move
    // words from one dashed line to the other.
    if (entry.isDialog)
        text.giveDialogueDashes();
    else
        text.rebreak();
    // Before the markers, so that brackets and music marks are set against the text and not
    // against stray spaces.
    text.trim();
    if (profile.smeEnabled && smeExtended) text.addSmeMarkers(fixed);
    text.writeInto(fixed);
    return fixed;
}

SubtitleEntry fixFreeBurn(const SubtitleEntry& entry, const SubtitleEntry* previous,
                          const ATAAProfile& profile) {
    // Right-to-left text takes the Arabic rules whatever language the profile names.
    const auto& pack = languagePack(entry.textDirection == TextDirection::rtl ? "ar" : profile.language);
    auto lines = entry.lines;
    for (auto& line : lines)
        line = pack.normalizeTypography(line);
    for (auto& line : lines)
        giveEllipses(line);
    for (auto& line : lines)
        line = pack.fixCapitalization(line);
    if (previous && !lines.empty() && endsSentence(previous->lines))
        lines[0] = capitalizeFirstLetter(lines[0]);
    std::string text;
    for (const auto& line : lines) {
        // Line breaks inside a line become spaces, because the whole text is wrapped anew below;
        // lines left blank add no extra space.
        const auto flat = trimmed(NormsText::replacingAll(line, "\n", " "));
        if (flat.empty()) continue;
        if (!text.empty()) text += ' ';
        text += flat;
    }
    text = NormsText::replacingAll(text, "  ", " ");
    auto fixed = entry;
    // A text of exactly 50 characters stays on one line. With no text at all the result is one
    // empty line, not an empty list.
    fixed.lines = NormsText::longerThan(text, freeBurnWidth) ? wordWrap(text, freeBurnWidth)
                                                             : std::vector<std::string>{text};
    return fixed;
}

std::string capitalizeFirstLetter(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t offset = 0; offset < length;) {
        int32_t next = offset;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        // U8_NEXT gives a negative value for malformed UTF-8, so the sign is checked before the
        // cast. In "- «bonjour" the dash, the space and the quote are skipped, and the letter at
        // byte 4 is raised.
        if (c >= 0 && leadingMarks.find(static_cast<char32_t>(c)) != std::u32string_view::npos) {
            offset = next;
            continue;
        }
        // The first character that is not a leading mark decides: a digit, a capital or a
        // malformed byte ends the search, so "3 men" stays as it is.
        if (c < 0 || !NormsText::isLowercase(static_cast<char32_t>(c))) break;
        const auto at = static_cast<std::size_t>(offset);
        return std::string(text.substr(0, at)) + NormsText::upperFirstCharacter(text.substr(at));
    }
    return std::string(text);
}

std::string removeForbiddenCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    // ASCII marks: removing their bytes removes exactly those code points.
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return forbiddenCharacters.find(c) == std::string_view::npos; });
    return kept;
}

const Platform::Regex& leadingDashRegex() {
    static const Platform::Regex regex("^[\u2014\u2013]\\s*");
    return regex;
}

std::string withDialogueDash(std::string_view line) {
    const auto text = trimmed(line);
    if (text.starts_with(dialogueDash)) return text;
    // A long dash and the space after it give way to the plain one, so "— Hi" becomes "- Hi" and
    // not "- — Hi".
    return std::string(dialogueDash) + leadingDashRegex().replaceFirst(text, "");
}

std::string withoutDialogueDash(std::string_view line) {
    return std::string(line.starts_with(dialogueDash) ? line.substr(dialogueDash.size()) : line);
}

} // namespace Shotmark::ATAAFixer
