#pragma once

#include "Shotmark/norms/ATAAIssue.h"
#include "Shotmark/norms/SortedCutPoints.h"
#include "Shotmark/norms/ValidationContext.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// All findings of one subtitle with their summaries, always derived from `issues`.
class ATAAValidation {
public:
    ATAAValidation() = default;
    explicit ATAAValidation(std::vector<ATAAIssue> issues);

    // Checks one subtitle against the profile, the rules, the next subtitle, the cuts and the media
    // length. `previous` is only handed to the language pack. Nothing is checked in free-burn mode.
    static ATAAValidation validateEntry(const SubtitleEntry& entry, const SubtitleEntry* previous,
                                        const SubtitleEntry* next, const ATAAProfile& profile,
                                        bool smeExtended, bool freeBurn, std::optional<double> mediaDuration,
                                        const SortedCutPoints& cutPoints,
                                        const ValidationContext& context = ValidationContext::current());

    // The timing findings of validateEntry alone, in the same order: what decides whether a timing
    // fix is tried, without the text checks and their reading of the whole text.
    static ATAAValidation validateTiming(const SubtitleEntry& entry, const SubtitleEntry* next,
                                         const ATAAProfile& profile, bool freeBurn,
                                         std::optional<double> mediaDuration,
                                         const SortedCutPoints& cutPoints,
                                         const ValidationContext& context = ValidationContext::current());

    // Every subtitle, compared with its neighbours in time order; keyed by id, suppressed
    // findings included. Once `stopping` is raised the rest is left unchecked (empty records): for
    // a pass whose results no one will read, such as a closing window's.
    static std::unordered_map<Platform::Uuid, ATAAValidation>
    validateAll(const std::vector<SubtitleEntry>& entries, const ATAAProfile& profile, bool freeBurn,
                std::optional<double> mediaDuration, const std::vector<double>& cutPoints,
                const ValidationContext& context = ValidationContext::current(),
                const std::atomic<bool>* stopping = nullptr);

    // "1500 ms": the value in whole milliseconds, halves away from zero.
    static std::string millisecondsText(double seconds);
    // WCAG 2 relative luminance of a colour with components from 0 to 1.
    static double relativeLuminance(double red, double green, double blue);

    // The same validation without the findings whose key is in `suppressed`.
    ATAAValidation removingSuppressed(const std::set<std::string>& suppressed) const;

    const std::vector<ATAAIssue>& issues() const { return issues_; }
    std::int64_t errorCount() const { return errorCount_; }
    std::int64_t warningCount() const { return warningCount_; }
    ATAAIssue::Level level() const { return level_; }
    std::optional<ATAAIssue::Level> timingLevel() const { return timingLevel_; }
    std::optional<ATAAIssue::Level> textLevel() const { return textLevel_; }
    // The issues of one level or kind, in order (made on request: most callers only count).
    std::vector<ATAAIssue> errors() const { return issuesOfLevel(ATAAIssue::Level::error); }
    std::vector<ATAAIssue> warnings() const { return issuesOfLevel(ATAAIssue::Level::warning); }
    std::vector<ATAAIssue> infos() const { return issuesOfLevel(ATAAIssue::Level::info); }
    std::vector<ATAAIssue> timingIssues() const { return issuesOfKind(ATAAIssue::Kind::timing); }
    std::vector<ATAAIssue> textIssues() const { return issuesOfKind(ATAAIssue::Kind::text); }

    bool operator==(const ATAAValidation&) const = default;

private:
    std::vector<ATAAIssue> issuesOfLevel(ATAAIssue::Level level) const;
    std::vector<ATAAIssue> issuesOfKind(ATAAIssue::Kind kind) const;

    std::vector<ATAAIssue> issues_;
    std::int64_t errorCount_ = 0;
    std::int64_t warningCount_ = 0;
    ATAAIssue::Level level_ = ATAAIssue::Level::info;
    std::optional<ATAAIssue::Level> timingLevel_;
    std::optional<ATAAIssue::Level> textLevel_;
};

} // namespace Shotmark
