/*
 * Reduces a report's subtitles and their validations to the figures printed about them.
 * computeStats runs the passes in turn, each filling its own fields of one Stats. Findings pass
 * through remainingValidation first, so suppressed ones reach neither the counts nor the tally.
 * The conformity percentage is worked out last, from the clean count that the issue pass leaves
 * behind.
 */
#include "Shotmark/export/QCReportStats.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/Text.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <unordered_map>

namespace Shotmark::QCReportGenerator {

namespace {

using Level = ATAAIssue::Level;

double mean(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// `sorted` ascending.
double median(const std::vector<double>& sorted) {
    if (sorted.empty()) return 0.0;
    // For an even count the two middle values are averaged: 10, 12, 15, 20 gives 13.5.
    const std::size_t middle = sorted.size() / 2;
    if (sorted.size() % 2 == 1) return sorted[middle];
    return (sorted[middle - 1] + sorted[middle]) / 2.0;
}

// Durations and speeds are gathered apart: a timed subtitle without text counts towards the
// average duration but has no reading speed, which would otherwise pull the minimum to zero.
void addReadingSpeeds(const ReportData& data, Stats& stats) {
    std::vector<double> speeds;
    std::vector<double> durations;
    for (const auto& entry : data.entries) {
        const double duration = entry.timeEnd - entry.timeStart;
        // Written as a negation so that a NaN duration is skipped along with zero and negative
        // ones, before it can divide.
        if (!(duration > 0.0)) continue;
        durations.push_back(duration);
        const auto characters = entry.characterCount();
        if (characters >= 1) speeds.push_back(static_cast<double>(characters) / duration);
    }
    // The minimum, maximum and median below all read from this ascending order.
    std::sort(speeds.begin(), speeds.end());
    stats.avgCPS = mean(speeds);
    stats.minCPS = speeds.empty() ? 0.0 : speeds.front();
    stats.maxCPS = speeds.empty() ? 0.0 : speeds.back();
    stats.medianCPS = median(speeds);
    stats.avgDuration = mean(durations);
}

// Counts findings by text. The vector keeps the order of first meeting and the map holds positions
// in it, which stay valid as the vector grows, where pointers would not.
class Tally {
public:
    void count(const ATAAIssue& issue) {
        const std::string& text = issue.key ? *issue.key : issue.message;
        const auto [found, inserted] = indexByText_.try_emplace(text, entries_.size());
        if (inserted) entries_.push_back(IssueTally{text, 0, issue.level});
        auto& entry = entries_[found->second];
        ++entry.count;
        entry.level = issue.level;
    }

    // Callable only on an expiring Tally, since it moves the entries out. The sort must be stable:
    // counts 2, 5, 2 become 5, 2, 2 with the two equal ones in their first order.
    std::vector<IssueTally> mostFrequentFirst() && {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const IssueTally& a, const IssueTally& b) { return a.count > b.count; });
        return std::move(entries_);
    }

private:
    std::vector<IssueTally> entries_;
    std::unordered_map<std::string, std::size_t> indexByText_;
};

// Puts each subtitle in exactly one of three groups, so the groups add up to the total. The worst
// level decides the group, while the finding counts take everything: two errors and three warnings
// make one entry with errors, yet add 2 and 3 to the counts.
void addIssues(const ReportData& data, Stats& stats) {
    Tally tally;
    for (const auto& entry : data.entries) {
        const auto validation = remainingValidation(data, entry);
        // A subtitle that was not validated counts as clean.
        if (!validation) {
            ++stats.cleanEntries;
            continue;
        }
        if (validation->errorCount() >= 1) {
            ++stats.entriesWithErrors;
        } else if (validation->warningCount() >= 1) {
            ++stats.entriesWithWarnings;
        } else {
            // Reached with informational findings alone, or with none left after suppression.
            ++stats.cleanEntries;
        }
        stats.errorCount += validation->errorCount();
        stats.warningCount += validation->warningCount();
        for (const auto& issue : validation->issues()) {
            if (issue.level == Level::info) ++stats.infoCount;
            tally.count(issue);
        }
    }
    stats.issuesByMessage = std::move(tally).mostFrequentFirst();
}

SMEMetrics smeMetrics(const ReportData& data) {
    SMEMetrics metrics;
    for (const auto& entry : data.entries) {
        if (entry.textColorOverride) ++metrics.entriesWithColor;
    }
    // Colour is counted above this return because it does not depend on the extended checks.
    if (!data.profile.smeExtendedEnabled) return metrics;
    // The set drops repeated speakers and yields them sorted.
    std::set<std::string> speakers;
    for (const auto& entry : data.entries) {
        if (!entry.speaker.empty()) {
            ++metrics.entriesWithSpeaker;
            speakers.insert(entry.speaker);
        }
        ++metrics.entriesByKind[entry.kind];
    }
    metrics.entriesWithoutSpeaker =
        static_cast<std::int64_t>(data.entries.size()) - metrics.entriesWithSpeaker;
    metrics.uniqueSpeakers.assign(speakers.begin(), speakers.end());
    return metrics;
}

} // namespace

std::int64_t wordCount(const SubtitleEntry& entry) {
    std::int64_t words = 0;
    for (const std::string& line : {entry.line1(), entry.line2()}) {
        bool inWord = false;
        for (const char32_t codePoint : Platform::Text::toUtf32(line)) {
            const bool blank = Platform::Text::isWhitespace(codePoint);
            // A word is counted at its first character. A lone dash is a word too: "- Hello" gives
            // 2.
            if (!blank && !inWord) ++words;
            inWord = !blank;
        }
    }
    return words;
}

std::optional<ATAAValidation> remainingValidation(const ReportData& data, const SubtitleEntry& entry) {
    const auto found = data.validations.find(entry.id);
    // Distinct from a validation whose findings are all suppressed, which is returned but empty.
    if (found == data.validations.end()) return std::nullopt;
    return found->second.removingSuppressed(entry.suppressedIssues);
}

Stats computeStats(const ReportData& data) {
    Stats stats;
    stats.totalEntries = static_cast<std::int64_t>(data.entries.size());
    for (const auto& entry : data.entries) {
        stats.totalCharacters += static_cast<std::int64_t>(entry.characterCount());
        stats.totalWords += wordCount(entry);
    }
    addReadingSpeeds(data, stats);
    addIssues(data, stats);
    // Without subtitles the defaults stand, 100 percent and "00:00", and front() and back() are
    // not touched.
    if (stats.totalEntries > 0) {
        stats.conformityPercent =
            static_cast<double>(stats.cleanEntries) / static_cast<double>(stats.totalEntries) * 100.0;
        // Takes the entries to be in time order: only the first start and the last end are looked
        // at.
        stats.totalDuration = FramewrightCore::TimecodeFormatter::shortTime(data.entries.back().timeEnd -
                                                                            data.entries.front().timeStart);
    }
    if (data.profile.smeEnabled) stats.smeMetrics = smeMetrics(data);
    return stats;
}

} // namespace Shotmark::QCReportGenerator
