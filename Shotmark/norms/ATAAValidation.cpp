/*
 * Checks subtitles against a profile and sums up the findings. Each check runs on an
 * EntryValidation, whose issues go into an ATAAValidation that counts them and keeps the worst
 * level of each kind. validateAll orders the list by start time and checks stretches of it, on
 * several threads when it is long. The threads write to separate elements of one vector, and only
 * the calling thread touches the table of results, so no lock is needed.
 */
#include "Shotmark/norms/ATAAValidation.h"

#include "Platform/DecimalNumber.h"
#include "Shotmark/norms/EntryValidation.h"
#include "Shotmark/norms/NormsText.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

namespace Shotmark {

namespace {

using Level = ATAAIssue::Level;

// Below this many subtitles a second thread costs more than it saves.
constexpr std::size_t subtitlesPerThread = 1000;
// How often a stretch looks whether the pass was stopped.
constexpr std::size_t subtitlesPerStopCheck = 256;

// An empty level takes the first one it meets, so it stays empty only when there was no finding.
void raise(std::optional<Level>& level, Level to) {
    if (!level || ATAAIssue::isMoreSevere(to, *level)) level = to;
}

std::vector<ATAAIssue> filtered(const std::vector<ATAAIssue>& issues, auto keep) {
    std::vector<ATAAIssue> kept;
    std::copy_if(issues.begin(), issues.end(), std::back_inserter(kept), keep);
    return kept;
}

double linearised(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Either neighbour may be null, as at both ends of the list in validateAll.
ATAAValidation validateWithPack(const SubtitleEntry& entry, const SubtitleEntry* previous,
                                const SubtitleEntry* next, const ATAAProfile& profile, bool smeExtended,
                                std::optional<double> mediaDuration, const SortedCutPoints& cutPoints,
                                const ValidationContext& context, const SubtitleLanguagePack& pack) {
    EntryValidation validation(entry, profile, context);
    validation.checkMediaBounds(mediaDuration);
    validation.checkDuration();
    validation.checkGap(next);
    validation.checkLineLength();
    validation.checkReadingSpeed();
    validation.checkCharacters();
    validation.addLanguageFindings(pack, previous);
    validation.checkLineShape();
    validation.checkDialogueDashes();
    validation.checkCutSafety(cutPoints);
    validation.checkSme(smeExtended);
    return ATAAValidation(validation.takeIssues());
}

} // namespace

ATAAValidation::ATAAValidation(std::vector<ATAAIssue> issues) : issues_(std::move(issues)) {
    for (const auto& issue : issues_) {
        if (issue.level == Level::error) ++errorCount_;
        if (issue.level == Level::warning) ++warningCount_;
        raise(issue.kind == ATAAIssue::Kind::text ? textLevel_ : timingLevel_, issue.level);
    }
    // Info also stands for no findings at all; the levels per kind tell the two apart.
    level_ = errorCount_ > 0 ? Level::error : warningCount_ > 0 ? Level::warning : Level::info;
}

std::vector<ATAAIssue> ATAAValidation::issuesOfLevel(Level level) const {
    return filtered(issues_, [level](const ATAAIssue& issue) { return issue.level == level; });
}

std::vector<ATAAIssue> ATAAValidation::issuesOfKind(ATAAIssue::Kind kind) const {
    return filtered(issues_, [kind](const ATAAIssue& issue) { return issue.kind == kind; });
}

ATAAValidation ATAAValidation::removingSuppressed(const std::set<std::string>& suppressed) const {
    if (suppressed.empty()) return *this;
    // Building a new object recounts the errors, warnings and levels from what is left. A finding
    // without a key always stays.
    return ATAAValidation(filtered(
        issues_, [&](const ATAAIssue& issue) { return !issue.key || !suppressed.contains(*issue.key); }));
}

std::string ATAAValidation::millisecondsText(double seconds) {
    // Adding zero turns a rounded -0 into 0.
    const double milliseconds = std::round(seconds * 1000.0) + 0.0;
    return (std::isfinite(milliseconds) ? Platform::DecimalNumber::fixed(milliseconds, 0)
                                        : std::string("--")) +
           " ms";
}

double ATAAValidation::relativeLuminance(double red, double green, double blue) {
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linearised(red) + 0.7152 * linearised(green) + 0.0722 * linearised(blue);
}

ATAAValidation ATAAValidation::validateEntry(const SubtitleEntry& entry, const SubtitleEntry* previous,
                                             const SubtitleEntry* next, const ATAAProfile& profile,
                                             bool smeExtended, bool freeBurn,
                                             std::optional<double> mediaDuration,
                                             const SortedCutPoints& cutPoints,
                                             const ValidationContext& context) {
    if (freeBurn) return {};
    return validateWithPack(entry, previous, next, profile, smeExtended, mediaDuration, cutPoints, context,
                            languagePack(profile.language));
}

ATAAValidation ATAAValidation::validateTiming(const SubtitleEntry& entry, const SubtitleEntry* next,
                                              const ATAAProfile& profile, bool freeBurn,
                                              std::optional<double> mediaDuration,
                                              const SortedCutPoints& cutPoints,
                                              const ValidationContext& context) {
    if (freeBurn) return {};
    // Repeats the checks of validateWithPack that depend on times and needs no language pack. A
    // new timing check has to be added in both places.
    EntryValidation validation(entry, profile, context);
    validation.checkMediaBounds(mediaDuration);
    validation.checkDuration();
    validation.checkGap(next);
    validation.checkReadingSpeed();
    validation.checkCutSafety(cutPoints);
    return ATAAValidation(validation.takeIssues());
}

std::unordered_map<Platform::Uuid, ATAAValidation>
ATAAValidation::validateAll(const std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                            bool freeBurn, std::optional<double> mediaDuration,
                            const std::vector<double>& cutPoints, const ValidationContext& context,
                            const std::atomic<bool>* stopping) {
    std::unordered_map<Platform::Uuid, ATAAValidation> results;
    results.reserve(entries.size());
    if (freeBurn) {
        // Even without checks, every ID gets an empty result, so a lookup finds it.
        for (const auto& entry : entries)
            results.try_emplace(entry.id);
        return results;
    }
    std::vector<const SubtitleEntry*> byTime;
    byTime.reserve(entries.size());
    for (const auto& entry : entries)
        byTime.push_back(&entry);
    // A start that is not a number sorts last instead of breaking the order.
    std::stable_sort(byTime.begin(), byTime.end(), [](const SubtitleEntry* a, const SubtitleEntry* b) {
        // A number sorts before NaN, and two NaN starts count as equal. Equal starts keep their
        // list order because the sort is stable.
        return !std::isnan(a->timeStart) && (std::isnan(b->timeStart) || a->timeStart < b->timeStart);
    });
    const SortedCutPoints sortedCuts(cutPoints);
    // Each subtitle is checked against its neighbours only, so stretches of the list are checked
    // side by side; the compiled patterns are shared, their matchers are not. The first stretch to
    // start compiles the patterns of the language while this thread makes the table of results.
    std::vector<ATAAValidation> checked(byTime.size());
    // Writes only to its own range of checked. It captures locals by reference, so its threads
    // must finish before they go; the futures in others, declared later, wait for that when
    // destroyed, even after an exception.
    const auto checkStretch = [&](std::size_t begin, std::size_t end) {
        const auto& pack = languagePack(profile.language);
        for (std::size_t i = begin; i < end; ++i) {
            // The rest of the stretch keeps empty results, which look the same as subtitles
            // without findings, so a stopped pass must not be read as complete.
            if (stopping && (i - begin) % subtitlesPerStopCheck == 0 && stopping->load()) return;
            // Neighbours come from the whole list, so the edges of a stretch are checked like any
            // other place.
            const SubtitleEntry* previous = i > 0 ? byTime[i - 1] : nullptr;
            const SubtitleEntry* next = i + 1 < byTime.size() ? byTime[i + 1] : nullptr;
            checked[i] = validateWithPack(*byTime[i], previous, next, profile, profile.smeExtendedEnabled,
                                          mediaDuration, sortedCuts, context, pack);
        }
    };
    // 1999 subtitles make one stretch, 2000 make two, and 12000 make at most eight.
    // hardware_concurrency may return 0 when the count is unknown, which the inner clamp turns
    // into 1.
    const std::size_t stretches = std::clamp<std::size_t>(
        byTime.size() / subtitlesPerThread, 1, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::future<void>> others;
    // Each stretch ends where the next begins, so rounding loses nothing: 2501 subtitles in two
    // stretches give 0 to 1250 and 1250 to 2501.
    if (stretches > 1)
        for (std::size_t stretch = 0; stretch < stretches; ++stretch)
            others.push_back(std::async(std::launch::async, checkStretch, byTime.size() * stretch / stretches,
                                        byTime.size() * (stretch + 1) / stretches));
    // A subtitle whose ID comes twice keeps the findings of the later one.
    std::vector<ATAAValidation*> slots(byTime.size());
    // Pointers to the values of an unordered_map survive later insertions, so they can be kept
    // while the table grows. Two subtitles with one ID share a slot.
    for (std::size_t i = 0; i < byTime.size(); ++i)
        slots[i] = &results[byTime[i]->id];
    if (stretches == 1) checkStretch(0, byTime.size());
    // Waits for each stretch and rethrows what it threw; checked must not be read before this.
    for (auto& other : others)
        other.get();
    for (std::size_t i = 0; i < byTime.size(); ++i)
        *slots[i] = std::move(checked[i]);
    return results;
}

} // namespace Shotmark
