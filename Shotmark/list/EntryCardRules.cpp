/*
 * Turns a subtitle's counts, times and validation result into card tones, fractions and short
 * texts. The functions keep no state and work from their arguments alone, so they can be called in
 * any order. Line counts pass through countLevel and then toneOfCount, so gaugeTone and
 * lineCountTone warn at the same counts and differ only in their normal tone. Issue colours come
 * from issueTone, which positionBadgeTone and statusStripe consult after their own overriding
 * cases.
 */
#include "Shotmark/list/EntryCardRules.h"

#include "Platform/DecimalNumber.h"
#include "Platform/Text.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// Takes a double so that statistics can pass a doubled line maximum. A maximum of 42 gives 35.7,
// cut to 35, so 36 is the first count that warns.
std::int64_t warningThreshold(double maximum) {
    return static_cast<std::int64_t>(maximum * 0.85);
}

CardTone toneOfLevel(ATAAIssue::Level level) {
    switch (level) {
    case ATAAIssue::Level::error:
        return CardTone::red;
    case ATAAIssue::Level::warning:
        return CardTone::orange;
    case ATAAIssue::Level::info:
        return CardTone::green;
    }
    return CardTone::green;
}

// The caller supplies the tone for a normal count, since the gauge and the line text differ only
// there.
CardTone toneOfCount(EntryCardRules::CountLevel level, CardTone within) {
    switch (level) {
    case EntryCardRules::CountLevel::over:
        return CardTone::red;
    case EntryCardRules::CountLevel::near:
        return CardTone::orange;
    case EntryCardRules::CountLevel::within:
        return within;
    }
    return within;
}

std::int64_t graphemes(const std::string& text) {
    return static_cast<std::int64_t>(Platform::Text::graphemeCount(text));
}

} // namespace

EntryCardRules::CountLevel EntryCardRules::countLevel(std::int64_t count, std::int64_t maximum) {
    // Over is tested first because such a count also exceeds the warning threshold. With a maximum
    // of 42, 43 is over, 36 to 42 are near and 35 is within.
    if (count > maximum) return CountLevel::over;
    if (count > warningThreshold(static_cast<double>(maximum))) return CountLevel::near;
    return CountLevel::within;
}

double EntryCardRules::gaugeFraction(std::int64_t count, std::int64_t maximum) {
    const double fraction = static_cast<double>(count) / static_cast<double>(maximum);
    // 0 / 0 gives NaN, which std::min would hand back unchanged; 5 / 0 gives infinity, which the
    // cap below turns into 1.
    if (std::isnan(fraction)) return 1.0;
    return std::min(fraction, 1.0);
}

CardTone EntryCardRules::gaugeTone(std::int64_t count, std::int64_t maximum) {
    return toneOfCount(countLevel(count, maximum), CardTone::accent);
}

CardTone EntryCardRules::lineCountTone(std::int64_t count, std::int64_t maximum, bool hasValidation) {
    if (!hasValidation) return CardTone::secondary;
    return toneOfCount(countLevel(count, maximum), CardTone::secondary);
}

std::optional<CardTone> EntryCardRules::issueTone(const std::optional<ATAAValidation>& validation) {
    if (!validation || validation->issues().empty()) return std::nullopt;
    // A missing timingLevel means that only text issues are left; with both kinds present, the
    // overall level decides.
    if (!validation->timingLevel() && validation->textLevel())
        return *validation->textLevel() == ATAAIssue::Level::error ? CardTone::magenta : CardTone::violet;
    return toneOfLevel(validation->level());
}

std::optional<CardTone> EntryCardRules::positionBadgeTone(bool isSelected,
                                                          const std::optional<ATAAValidation>& validation) {
    if (isSelected) return CardTone::accent;
    // Informative results stop here, because issueTone would give them a colour.
    if (!validation || validation->issues().empty() || validation->level() == ATAAIssue::Level::info)
        return std::nullopt;
    return issueTone(validation);
}

EntryCardRules::StripeColor EntryCardRules::statusStripe(const ATAAProfile& profile,
                                                         const SubtitleEntry& entry,
                                                         const std::optional<ATAAValidation>& validation) {
    // When custom is set, the green beside it is only a filler value.
    if (profile.smeEnabled && entry.textColorOverride) return {entry.textColorOverride, CardTone::green};
    return {std::nullopt, issueTone(validation).value_or(CardTone::green)};
}

bool EntryCardRules::showsSpeakerLine(const ATAAProfile& profile) {
    return profile.smeEnabled && profile.smeSpeakerEnabled && profile.smeExtendedEnabled;
}

std::optional<CodableColor> EntryCardRules::speakerColor(const ATAAProfile& profile,
                                                         const std::string& speaker,
                                                         const std::map<std::string, CodableColor>& colors) {
    if (!profile.smeEnabled || speaker.empty()) return std::nullopt;
    // The lookup finds only keys stored in upper case.
    const auto found = colors.find(Platform::Text::upper(speaker));
    if (found == colors.end()) return std::nullopt;
    return found->second;
}

EntryCardRules::Statistics EntryCardRules::statistics(const SubtitleEntry& entry, const ATAAProfile& profile,
                                                      bool hasValidation) {
    Statistics stats;
    stats.duration = entry.timeEnd - entry.timeStart;
    // A zero or negative duration gives a rate of 0 instead of a division by zero or a negative
    // rate.
    stats.charactersPerSecond =
        stats.duration > 0 ? static_cast<double>(entry.characterCount()) / stats.duration : 0.0;
    stats.characterCount = graphemes(entry.line1()) + graphemes(entry.line2());
    if (!hasValidation) return stats;
    // With a maxCPS of 20, a rate of 21 is orange and 23 is red; exactly 20 keeps the secondary
    // tone.
    if (stats.charactersPerSecond > profile.maxCPS * 1.1)
        stats.cpsTone = CardTone::red;
    else if (stats.charactersPerSecond > profile.maxCPS)
        stats.cpsTone = CardTone::orange;
    // Doubling comes before the truncation: 42 per line gives 84, then 71.4 cut to 71, so 72 to 84
    // are orange and 85 is red.
    const double twoLines = 2.0 * static_cast<double>(profile.maxCharsPerLine);
    if (stats.characterCount > 2 * profile.maxCharsPerLine)
        stats.countTone = CardTone::red;
    else if (stats.characterCount > warningThreshold(twoLines))
        stats.countTone = CardTone::orange;
    return stats;
}

std::string EntryCardRules::Statistics::durationText() const {
    return Platform::DecimalNumber::fixed(duration, 2) + "s";
}

std::string EntryCardRules::Statistics::cpsText() const {
    return Platform::DecimalNumber::fixed(charactersPerSecond, 1) + " c/s";
}

bool EntryCardRules::isInTimeInvalid(const SubtitleEntry& entry) {
    // The negated comparison also rejects equal times and NaN.
    return !(entry.timeEnd > entry.timeStart);
}

bool EntryCardRules::isOutTimeInvalid(const SubtitleEntry& entry, std::optional<double> nextEntryStart,
                                      std::optional<double> liveTimeEnd) {
    // An end equal to the next start is accepted, and without a next subtitle the out time is
    // never invalid.
    return nextEntryStart && *nextEntryStart < liveTimeEnd.value_or(entry.timeEnd);
}

} // namespace Shotmark
