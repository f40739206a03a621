/*
 * Builds subtitles, findings and AI issues in one call each, so that the report tests spell out
 * only the values they check. The finding helpers differ in level and default key, and their
 * results go to add, which appends a subtitle and files its findings under that subtitle's id.
 */
#pragma once

#include "Shotmark/export/QCReportData.h"

#include <optional>
#include <string>
#include <vector>

namespace QCReportFixtures {

using Shotmark::ATAAIssue;

inline Shotmark::SubtitleEntry subtitle(std::int64_t position, double start, double end,
                                        std::vector<std::string> lines) {
    Shotmark::SubtitleEntry entry;
    entry.position = position;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = std::move(lines);
    return entry;
}

inline ATAAIssue finding(ATAAIssue::Level level, std::string message, std::optional<std::string> key) {
    ATAAIssue issue;
    issue.level = level;
    issue.message = std::move(message);
    issue.key = std::move(key);
    return issue;
}

inline ATAAIssue error(std::string key = "cpsHigh") {
    return finding(ATAAIssue::Level::error, "Trop rapide", key);
}
inline ATAAIssue warning(std::string key = "threeDots") {
    return finding(ATAAIssue::Level::warning, "Points de suspension", key);
}
inline ATAAIssue info(std::string key = "antiPyramidal") {
    return finding(ATAAIssue::Level::info, "Pyramide", key);
}

inline Shotmark::AIReviewIssue aiIssue(std::int64_t position, Shotmark::AIReviewIssue::IssueType type,
                                       std::string message,
                                       std::optional<std::string> suggestion = std::nullopt) {
    Shotmark::AIReviewIssue issue;
    issue.position = position;
    issue.type = type;
    issue.message = std::move(message);
    issue.suggestion = std::move(suggestion);
    return issue;
}

// Adds a subtitle of one second with one line, and its findings when some are given.
inline Shotmark::SubtitleEntry& add(Shotmark::QCReportGenerator::ReportData& data,
                                    std::optional<std::vector<ATAAIssue>> findings = std::nullopt) {
    // Positions count from 1 and also set the times: the third subtitle added runs from 3.0 to 4.0
    // s, so neighbours touch but never overlap.
    const auto position = static_cast<std::int64_t>(data.entries.size()) + 1;
    data.entries.push_back(subtitle(position, double(position), double(position) + 1.0, {"Bonjour"}));
    // An empty list still stores a validation, of a subtitle checked and found clean; nullopt
    // stores none.
    if (findings) data.validations[data.entries.back().id] = Shotmark::ATAAValidation(*findings);
    // The reference points into the vector, so the next add may leave it dangling: finish with one
    // subtitle before adding another.
    return data.entries.back();
}

} // namespace QCReportFixtures
