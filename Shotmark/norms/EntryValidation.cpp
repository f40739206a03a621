/*
 * Checks one subtitle's timing and text and gathers the findings as translated issues. The
 * constructor prepares line views, character counts and the duration; the checks read these and
 * append to one list, so findings stand in the order in which the checks were called. Switches in
 * the rules and the profile turn checks off. Limits given in frames become seconds only under a
 * usable frame rate, and the duration, gap and cut limits allow a small tolerance. Taking the
 * issues moves the list out, so it comes last.
 */
#include "Shotmark/norms/EntryValidation.h"

#include "Platform/DecimalNumber.h"
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/norms/NormsText.h"
#include "Shotmark/norms/NormsTolerance.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

using Level = ATAAIssue::Level;
using Kind = ATAAIssue::Kind;

// WCAG 2 asks for this ratio at level AA for normal-size text.
constexpr double minimumContrastRatio = 4.5;

// A missing line reads as empty, so the checks need no bounds tests. The view points into the
// entry's own string.
std::string_view lineAt(const SubtitleEntry& entry, std::size_t index) {
    return index < entry.lines.size() ? std::string_view(entry.lines[index]) : std::string_view();
}

// The space keeps marks on either side of the line break apart: "well.." and ". no" do not join
// into three dots.
std::string joined(std::string_view line1, std::string_view line2) {
    std::string text(line1);
    if (!text.empty() && !line2.empty()) text += ' ';
    text += line2;
    return text;
}

std::string integerText(std::int64_t value) {
    return std::to_string(value);
}

// The space is part of the mark: neither "-No" nor an indented "- No" counts.
bool startsWithDialogueDash(std::string_view line) {
    return line.starts_with("- ");
}

// Brackets and parentheses must close at the end of the line, while an opening asterisk is enough
// by itself unless a dash follows it.
bool readsLikeSoundEffect(std::string_view line) {
    const auto trimmed = NormsText::trimSpacesAndTabs(line);
    return (trimmed.starts_with('[') && trimmed.ends_with(']')) ||
           (trimmed.starts_with('*') && !trimmed.starts_with("*-")) ||
           (trimmed.starts_with('(') && trimmed.ends_with(')'));
}

double contrastRatio(const CodableColor& first, const CodableColor& second) {
    const double a = ATAAValidation::relativeLuminance(first.red, first.green, first.blue);
    const double b = ATAAValidation::relativeLuminance(second.red, second.green, second.blue);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

// The counts are read from the line views, so the views must stay declared before them in the
// class. The entry, profile and context are held by reference and must outlive this object.
EntryValidation::EntryValidation(const SubtitleEntry& entry, const ATAAProfile& profile,
                                 const ValidationContext& context)
    : entry_(entry), profile_(profile), context_(context), line1_(lineAt(entry, 0)), line2_(lineAt(entry, 1)),
      count1_(NormsText::length(line1_)), count2_(NormsText::length(line2_)),
      duration_(entry.timeEnd - entry.timeStart) {}

const std::string& EntryValidation::joinedText() {
    if (!joinedText_) joinedText_ = joined(line1_, line2_);
    return *joinedText_;
}

// Several messages may share one key, which is what suppression goes by. The values must come in
// the order of the message's placeholders.
void EntryValidation::add(std::string key, const char* messageKey, std::initializer_list<std::string> values,
                          Level level, Kind kind) {
    issues_.push_back(ATAAIssue{.level = level,
                                .kind = kind,
                                .message = context_.translate(messageKey, std::vector<std::string>(values)),
                                .key = std::move(key)});
}

// Ask this before framesToSeconds, which divides by the rate: zero, negative, infinite and NaN
// rates are all refused.
bool EntryValidation::hasUsableFrameRate() const {
    return std::isfinite(profile_.fps) && profile_.fps > 0.0;
}

// Only the start is judged: a subtitle that begins inside the media and ends after it gets no
// finding here. An unknown, zero or NaN media length skips the check.
void EntryValidation::checkMediaBounds(std::optional<double> mediaDuration) {
    if (!mediaDuration || !(*mediaDuration > 0.0) || entry_.timeStart < *mediaDuration - normsTimeTolerance)
        return;
    add("outOfBounds", "v.outOfBounds %@", {FramewrightCore::TimecodeFormatter::srtTimestamp(*mediaDuration)},
        Level::warning, Kind::timing);
}

void EntryValidation::checkDuration() {
    // A time that is not a number leaves no duration either.
    if (!(duration_ > 0.0)) {
        // Reported even when the duration rule is off, and alone, since limits mean nothing for an
        // empty or reversed span.
        add("invalidDuration", "v.invalidDuration", {}, Level::error, Kind::timing);
        return;
    }
    if (!context_.rules.checkDuration) return;
    if (hasUsableFrameRate()) {
        // At 25 fps a minimum of 20 frames is 0.8 s, so a subtitle of 0.7 s is reported as 700 ms
        // against 800 ms.
        const double minimum = framesToSeconds(profile_.minDurationFrames);
        if (duration_ < minimum - normsTimeTolerance)
            add("tooShort", "v.tooShort %@ %@",
                {ATAAValidation::millisecondsText(duration_), ATAAValidation::millisecondsText(minimum)},
                Level::error, Kind::timing);
    }
    // The maximum is held in seconds, so it applies without a usable frame rate too.
    if (duration_ > profile_.maxDuration + normsTimeTolerance)
        add("tooLong", "v.tooLong %@ %@",
            {ATAAValidation::millisecondsText(duration_),
             Platform::DecimalNumber::fixed(profile_.maxDuration, 0)},
            Level::error, Kind::timing);
}

void EntryValidation::checkGap(const SubtitleEntry* next) {
    // Subtitles on opposite halves of the screen may overlap, so only a neighbour on the same half
    // is compared.
    if (!context_.rules.checkGap || !next || next->isTopPlaced() != entry_.isTopPlaced()) return;
    const double gap = next->timeStart - entry_.timeEnd;
    // An end at 10.0 s and a next start at 9.8 s give a gap of -0.2 s, reported as a 200 ms
    // overlap. The return below keeps the same pair from also counting as too short a gap.
    if (gap < -normsTimeTolerance) {
        add("overlap", "v.overlap %@", {ATAAValidation::millisecondsText(std::fabs(gap))}, Level::error,
            Kind::timing);
        return;
    }
    if (!hasUsableFrameRate()) return;
    const double minimumGap = framesToSeconds(profile_.minGapFrames);
    if (gap < minimumGap - normsTimeTolerance)
        add("gapTooShort", "v.gapTooShort %@ %lld %@",
            {ATAAValidation::millisecondsText(gap), integerText(profile_.minGapFrames),
             ATAAValidation::millisecondsText(minimumGap)},
            Level::error, Kind::timing);
}

void EntryValidation::checkLineLength() {
    if (!context_.rules.checkLineLength) return;
    const auto limit = profile_.maxCharsPerLine;
    // A line of exactly the limit passes. Both lines use one key, so suppressing it hides both
    // findings.
    if (count1_ > limit)
        add("lineTooLong", "v.line1TooLong %lld %lld", {integerText(count1_), integerText(limit)},
            Level::error, Kind::text);
    if (!line2_.empty() && count2_ > limit)
        add("lineTooLong", "v.line2TooLong %lld %lld", {integerText(count2_), integerText(limit)},
            Level::error, Kind::text);
}

// Text of fewer than four characters is never reported as too slow, though it can still be too
// fast.
void EntryValidation::checkReadingSpeed() {
    const auto characters = count1_ + count2_;
    if (!(duration_ > 0.0) || !context_.rules.checkCPS || characters < 1) return;
    // Rounding to hundredths comes before the comparison: 40 characters in 1.9999 s count as 20.00
    // and pass a maximum of 20.
    const double speed = std::round(static_cast<double>(characters) / duration_ * 100.0) / 100.0;
    if (speed > profile_.maxCPS)
        add("cpsHigh", "v.cpsTooFast %@ %@",
            {Platform::DecimalNumber::fixed(speed, 1), Platform::DecimalNumber::fixed(profile_.maxCPS, 0)},
            Level::warning, Kind::timing);
    else if (characters >= 4 && speed < profile_.minCPS)
        add("cpsLow", "v.cpsTooSlow %@ %@",
            {Platform::DecimalNumber::fixed(speed, 1), Platform::DecimalNumber::fixed(profile_.minCPS, 0)},
            Level::warning, Kind::timing);
}

void EntryValidation::checkCharacters() {
    // These marks are ASCII: a byte search finds exactly their code points.
    if (context_.rules.checkForbiddenChars && joinedText().find_first_of(";()[]") != std::string::npos)
        add("forbiddenChars", "v.forbiddenChars", {}, Level::warning, Kind::text);
    if (context_.rules.checkThreeDots && joinedText().find("...") != std::string::npos)
        add("threeDots", "v.threeDots", {}, Level::warning, Kind::text);
}

void EntryValidation::addLanguageFindings(const SubtitleLanguagePack& pack, const SubtitleEntry* previous) {
    auto found =
        pack.typographyIssues(line1_, line2_, joinedText(), context_.rules, previous, context_.translate);
    // Appended directly, not through add, because the pack returns finished issues that it has
    // already translated.
    std::move(found.begin(), found.end(), std::back_inserter(issues_));
}

void EntryValidation::checkLineShape() {
    if (line2_.empty() || entry_.isDialog) return;
    const auto& rules = context_.rules;
    const auto trimmed1 = NormsText::trimSpacesAndTabs(line1_);
    // A full sentence followed by a capitalised line excuses uneven lengths, but not the
    // anti-pyramidal check further down.
    const bool sentenceBreak = !trimmed1.empty() && NormsText::lastCharacterIsOneOf(trimmed1, ".?!") &&
                               NormsText::startsWithUppercaseLetter(line2_);
    const bool severalWords = trimmed1.find(' ') != std::string_view::npos;
    const auto longer = std::max(count1_, count2_);
    const auto shorter = std::min(count1_, count2_);
    const std::initializer_list<std::string> counts{integerText(count1_), integerText(count2_)};
    // Lines of 30 and 10 characters give a ratio of 3.0, reported when the rule allows 2.5.
    // Requiring at least one character in the shorter line avoids dividing by zero.
    if (rules.checkUnbalanced && !sentenceBreak && severalWords && shorter >= 1 &&
        static_cast<double>(longer) / static_cast<double>(shorter) > rules.unbalancedRatio) {
        add("unbalanced", "v.unbalanced %lld %lld", counts, Level::warning, Kind::text);
        return;
    }
    if (!rules.checkAntiPyramidal) return;
    // Signed on purpose: a longer first line gives a positive difference, a longer second line a
    // negative one. The strong threshold is tested first so that a large difference gets the
    // stronger message.
    const auto difference = count1_ - count2_;
    if (difference > rules.antiPyramidalStrongThreshold)
        add("antiPyramidal", "v.antiPyramidalStrong %lld %lld", counts, Level::info, Kind::text);
    else if (difference > rules.antiPyramidalThreshold)
        add("antiPyramidal", "v.antiPyramidal %lld %lld", counts, Level::info, Kind::text);
}

void EntryValidation::checkDialogueDashes() {
    // In a dialogue each line that has text needs its dash, and an empty first line counts as
    // missing one. Outside a dialogue a dash on either line is reported.
    if (!context_.rules.checkDialogDash) return;
    const bool line2HasDash = !line2_.empty() && startsWithDialogueDash(line2_);
    if (entry_.isDialog) {
        if (!startsWithDialogueDash(line1_) || (!line2_.empty() && !line2HasDash))
            add("dialogDash", "v.dialogDashMissing", {}, Level::warning, Kind::text);
    } else if (startsWithDialogueDash(line1_) || line2HasDash) {
        add("dialogDash", "v.dialogDashOutside", {}, Level::warning, Kind::text);
    }
}

void EntryValidation::checkCutSafety(const SortedCutPoints& cutPoints) {
    // The danger zone lies between the on-cut tolerance and the safety distance; unless they
    // differ by more than one frame, there is no zone to check.
    const bool hasDangerZone = static_cast<double>(profile_.cutSafetyFrames) >
                               static_cast<double>(profile_.cutToleranceFrames) + 1.0;
    if (!profile_.cutSafetyEnabled || !hasDangerZone || cutPoints.empty() || !hasUsableFrameRate()) return;
    checkCutSafetyOfEdge("IN", entry_.timeStart, cutPoints);
    if (profile_.cutSafetyCheckOut) checkCutSafetyOfEdge("OUT", entry_.timeEnd, cutPoints);
}

void EntryValidation::checkCutSafetyOfEdge(const char* label, double time, const SortedCutPoints& cutPoints) {
    const auto distance = cutPoints.distanceToNearest(time);
    if (!distance) return;
    const double onCut = framesToSeconds(profile_.cutToleranceFrames) + normsTimeTolerance;
    // With 25 fps, a tolerance of 1 frame and a safety of 12, an edge 0.2 s from a cut is 5 frames
    // away and reported. At 0.47 s, 11.75 rounds to 12 and passes.
    const double frames = std::round(profile_.fps * *distance);
    if (*distance > onCut && frames < static_cast<double>(profile_.cutSafetyFrames))
        add(std::string("cutSafety") + label, "v.cutSafety %@ %lld %lld",
            {label, integerText(static_cast<std::int64_t>(frames)), integerText(profile_.cutSafetyFrames)},
            Level::warning, Kind::timing);
}

void EntryValidation::checkSme(bool smeExtended) {
    if (!profile_.smeEnabled) return;
    // One note sign on either line is enough for music.
    if (smeExtended && entry_.kind == SubtitleEntryKind::music) {
        const auto text = std::string(line1_) + std::string(line2_);
        if (text.find("\u266a") == std::string::npos && text.find("\U0001F3B5") == std::string::npos)
            add("smeMusicMarker", "v.smeMusicMarker", {}, Level::info, Kind::text);
    } else if (smeExtended && entry_.kind == SubtitleEntryKind::dialogue && readsLikeSoundEffect(line1_)) {
        add("smeSoundEffect", "v.smeSoundEffectHint", {}, Level::info, Kind::text);
    }
    // Contrast is checked whether or not the extended checks are on, but only for a subtitle with
    // its own text colour.
    if (entry_.textColorOverride) checkContrast(*entry_.textColorOverride);
}

void EntryValidation::checkContrast(const CodableColor& foreground) {
    if (contrastRatio(foreground, context_.contrastBackground) < minimumContrastRatio)
        add("smeContrast", "v.smeContrastLow", {}, Level::warning, Kind::text);
}

} // namespace Shotmark
