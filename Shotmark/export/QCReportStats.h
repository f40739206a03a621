#pragma once

#include "Shotmark/export/QCReportData.h"

#include "Shotmark/norms/ATAAIssue.h"

#include "Shotmark/document/SubtitleEntryKind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark::QCReportGenerator {

// The accessibility figures of a profile with SME checks on.
struct SMEMetrics {
    // These four stay empty unless the profile's extended SME checks are on.
    std::int64_t entriesWithSpeaker = 0;
    std::int64_t entriesWithoutSpeaker = 0;
    // Distinct non-empty speakers, ascending.
    std::vector<std::string> uniqueSpeakers;
    // Kinds without subtitles are absent.
    std::map<SubtitleEntryKind, std::int64_t> entriesByKind;
    std::int64_t entriesWithColor = 0;

    bool operator==(const SMEMetrics&) const = default;
};

// How often one kind of finding occurs: its issue key, or its message when it has none.
struct IssueTally {
    std::string message;
    std::int64_t count = 0;
    // The level of the last finding counted.
    ATAAIssue::Level level = ATAAIssue::Level::info;

    bool operator==(const IssueTally&) const = default;
};

struct Stats {
    std::int64_t totalEntries = 0;
    std::int64_t totalCharacters = 0;
    std::int64_t totalWords = 0;
    // First start to last end, as a short time.
    std::string totalDuration = "00:00";
    // Reading speeds of the timed subtitles with text, in characters per second.
    double avgCPS = 0.0;
    double minCPS = 0.0;
    double maxCPS = 0.0;
    double medianCPS = 0.0;
    double avgDuration = 0.0;
    std::int64_t entriesWithErrors = 0;
    std::int64_t entriesWithWarnings = 0;
    std::int64_t cleanEntries = 0;
    double conformityPercent = 100.0;
    std::int64_t errorCount = 0;
    std::int64_t warningCount = 0;
    std::int64_t infoCount = 0;
    // Most frequent first; equal counts keep the order in which they were first met.
    std::vector<IssueTally> issuesByMessage;
    std::optional<SMEMetrics> smeMetrics;

    bool operator==(const Stats&) const = default;
};

Stats computeStats(const ReportData& data);

// Words of lines 1 and 2: runs of characters that are not white space.
std::int64_t wordCount(const SubtitleEntry& entry);

// The validation of a subtitle without the findings it suppresses; none when it was not validated.
std::optional<ATAAValidation> remainingValidation(const ReportData& data, const SubtitleEntry& entry);

} // namespace Shotmark::QCReportGenerator
