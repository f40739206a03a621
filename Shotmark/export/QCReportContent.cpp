/*
 * Builds the report's content from the project data and its computed statistics, and fixes the
 * order in which a form writes it. makeReportContent calls one helper per section; the helpers
 * format numbers and escape project texts, so a form can place the strings as they are. A section
 * with nothing to say stays empty or unset, and ReportForm::write uses that to skip it. The
 * verdict, level names and column titles are shared by the forms, which keeps their wording the
 * same.
 */
#include "Shotmark/export/QCReportContent.h"

#include "Shotmark/export/HtmlEscaping.h"
#include "Shotmark/export/QCIssueLabels.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/DecimalNumber.h"
#include "Platform/Localizer.h"

#include <array>
#include <utility>

namespace Shotmark::QCReportGenerator {

namespace {

using FramewrightCore::TimecodeFormatter::shortTime;
using FramewrightCore::TimecodeFormatter::srtTimestamp;
using Level = ATAAIssue::Level;

std::string fixed(double value, int decimals) {
    return Platform::DecimalNumber::fixed(value, decimals);
}

std::string speed(double charactersPerSecond) {
    return fixed(charactersPerSecond, 1) + " c/s";
}

// The separator goes in once there is text before it: "A" and "B" with " / " give "A / B", and an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

// Lines 1 and 2, the empty ones left out.
std::string subtitleText(const SubtitleEntry& entry) {
    // The lines are escaped before they are joined, so the separator is not escaped with them.
    std::vector<std::string> lines;
    for (auto line : {entry.line1(), entry.line2()}) {
        if (!line.empty()) lines.push_back(escapeHTML(line));
    }
    return joined(lines, " / ");
}

// The first four rows are fixed; the others appear when there is something to tell. A duration of
// zero or less and a cut count of 0 leave their row out, and so does an empty reviewer name,
// whereas a file name is shown as soon as it is set.
std::vector<ReportContent::LabelledValue> facts(const ReportData& data, const Stats& stats,
                                                const std::string& dateText) {
    std::vector<ReportContent::LabelledValue> rows{
        {"Projet", escapeHTML(data.projectName)},
        {"Guide de style", escapeHTML(data.profileName)},
        {"Date", dateText},
        {"Sous-titres", std::to_string(stats.totalEntries)},
    };
    if (data.videoFileName) rows.push_back({"Fichier vid\u00e9o", escapeHTML(*data.videoFileName)});
    if (data.subtitleFileName) rows.push_back({"Fichier sous-titres", escapeHTML(*data.subtitleFileName)});
    if (data.videoDuration && *data.videoDuration > 0.0)
        rows.push_back({"Dur\u00e9e vid\u00e9o", shortTime(*data.videoDuration)});
    if (data.cutPointCount >= 1)
        rows.push_back({"Coupes d\u00e9tect\u00e9es", std::to_string(data.cutPointCount)});
    if (data.reviewerName && !data.reviewerName->empty())
        rows.push_back({"Relecteur", escapeHTML(*data.reviewerName)});
    return rows;
}

// The class is chosen from the exact percentage, not from the text shown: 90 is "good", 89.9 and
// 70 are "warn", 69.9 is "bad". The error and warning cards take a colour from a count of 1 and
// stay plain at 0.
std::vector<ReportContent::SummaryCard> summary(const Stats& stats) {
    const double conformity = stats.conformityPercent;
    return {
        {conformity >= 90.0   ? "good"
         : conformity >= 70.0 ? "warn"
                              : "bad",
         fixed(conformity, 0) + "%", "Conformit\u00e9"},
        {"", std::to_string(stats.cleanEntries), "Conformes"},
        {stats.errorCount > 0 ? "bad" : "", std::to_string(stats.errorCount), "Erreurs"},
        {stats.warningCount > 0 ? "warn" : "", std::to_string(stats.warningCount), "Avertissements"},
    };
}

// Most figures are measured; the last row instead quotes the profile's limits, for comparison. In
// the min / max row the unit is added by speed to the maximum, so it stands once after both
// numbers.
std::vector<ReportContent::LabelledValue> statistics(const ReportData& data, const Stats& stats) {
    const auto& profile = data.profile;
    return {
        {"Caract\u00e8res totaux", std::to_string(stats.totalCharacters)},
        {"Mots totaux", std::to_string(stats.totalWords)},
        {"CPS moyen", speed(stats.avgCPS)},
        {"CPS m\u00e9dian", speed(stats.medianCPS)},
        {"CPS min / max", fixed(stats.minCPS, 1) + " / " + speed(stats.maxCPS)},
        {"Dur\u00e9e moyenne", fixed(stats.avgDuration, 2) + " s"},
        {"Limites profil", "\u2264" + std::to_string(profile.maxCharsPerLine) + " chars, " +
                               fixed(profile.maxCPS, 0) + " CPS max, " +
                               std::to_string(profile.minDurationFrames) + "f min"},
    };
}

ReportContent::Accessibility accessibility(const SMEMetrics& metrics) {
    ReportContent::Accessibility section;
    section.figures = {
        {"Locuteurs", std::to_string(metrics.uniqueSpeakers.size())},
        {"Avec locuteur", std::to_string(metrics.entriesWithSpeaker)},
        {"Sans locuteur", std::to_string(metrics.entriesWithoutSpeaker)},
        {"Avec couleur", std::to_string(metrics.entriesWithColor)},
    };
    std::vector<std::string> speakers;
    for (const auto& speaker : metrics.uniqueSpeakers)
        speakers.push_back(escapeHTML(speaker));
    section.speakers = joined(speakers, ", ");
    // This table sets the order of the kinds in the report, whatever order the metrics hold them
    // in. A kind missing from it would not be printed.
    constexpr std::array<std::pair<SubtitleEntryKind, const char*>, 4> kindLabels{{
        {SubtitleEntryKind::dialogue, "Dialogue"},
        {SubtitleEntryKind::soundEffect, "Effets sonores"},
        {SubtitleEntryKind::music, "Musique"},
        {SubtitleEntryKind::narrator, "Narrateur"},
    }};
    std::vector<std::string> kinds;
    for (const auto& [kind, label] : kindLabels) {
        // find is used because a kind that does not occur may have no entry. Twelve dialogues and
        // three music entries give "Dialogue : 12 — Musique : 3".
        const auto found = metrics.entriesByKind.find(kind);
        if (found != metrics.entriesByKind.end() && found->second > 0)
            kinds.push_back(std::string(label) + " : " + std::to_string(found->second));
    }
    section.kinds = joined(kinds, " \u2014 ");
    return section;
}

// The tally's message serves as the issue key. It is looked up raw and the result escaped
// afterwards, since an escaped key might no longer match the tables and an unknown one comes back
// as the project's own text.
std::vector<ReportContent::BreakdownRow> breakdown(const Stats& stats) {
    std::vector<ReportContent::BreakdownRow> rows;
    for (const auto& tally : stats.issuesByMessage) {
        rows.push_back({issueCategory(tally.message), escapeHTML(issueCriterion(tally.message)), tally.count,
                        tally.level});
    }
    return rows;
}

// Fills the violation rows and the note rows: a subtitle with a remaining issue is listed with its
// note among the violations; a subtitle with only a note goes to the notes.
void addSubtitleRows(const ReportData& data, ReportContent& content) {
    for (const auto& entry : data.entries) {
        // The rows rest on what remainingValidation leaves, not on data.validations directly. A
        // subtitle with no validation, or one without issues, falls to the note test, and is left
        // out when it has no note either. Rows keep the order of data.entries.
        const auto validation = remainingValidation(data, entry);
        if (validation && !validation->issues().empty()) {
            ReportContent::ViolationRow row{entry.position,
                                            srtTimestamp(entry.timeStart),
                                            srtTimestamp(entry.timeEnd),
                                            subtitleText(entry),
                                            {},
                                            escapeHTML(entry.note)};
            for (const auto& issue : validation->issues())
                row.badges.push_back({issue.level, escapeHTML(issue.message)});
            content.violations.push_back(std::move(row));
        } else if (!entry.note.empty()) {
            content.notes.push_back(
                {entry.position, srtTimestamp(entry.timeStart), subtitleText(entry), escapeHTML(entry.note)});
        }
    }
}

// Missing results and results dismissed to the last one both give an empty list, which leaves the
// section out. An issue without a suggestion gets a dash so that its cell is not blank.
std::vector<ReportContent::AIReviewRow> aiReview(const std::optional<AIReviewResults>& results) {
    std::vector<ReportContent::AIReviewRow> rows;
    if (!results) return rows;
    for (const auto& issue : results->issues) {
        if (results->dismissed.contains(issue.id)) continue;
        rows.push_back({issue.position, Platform::Localizer::text(std::string(displayNameKey(issue.type))),
                        escapeHTML(issue.message),
                        issue.suggestion ? escapeHTML(*issue.suggestion) : std::string("\u2014")});
    }
    return rows;
}

} // namespace

// The order of the tests matters: a single error fails the report even at 99 %. Without errors, 5
// warnings at 95 % still pass, while a sixth warning or a percentage below 90 makes the pass
// conditional.
ReportContent::Verdict verdict(const Stats& stats) {
    if (stats.errorCount >= 1) return {"FAIL", "bad"};
    if (stats.warningCount > 5 || stats.conformityPercent < 90.0) return {"CONDITIONAL PASS", "warn"};
    return {"PASS", "good"};
}

const char* levelClass(Level level) {
    // There is no default case, so a compiler that checks switches can point out a level added
    // later. Info leaves through the break and shares the final return.
    switch (level) {
    case Level::error:
        return "error";
    case Level::warning:
        return "warning";
    case Level::info:
        break;
    }
    return "info";
}

const char* levelLabel(Level level) {
    switch (level) {
    case Level::error:
        return "Erreur";
    case Level::warning:
        return "Avert.";
    case Level::info:
        break;
    }
    return "Info";
}

// The titles follow the fields of BreakdownRow: category, criterion, count, level. A change of
// order on one side needs the same on the other.
std::vector<std::string> breakdownColumns() {
    return {"Cat\u00e9gorie", "Crit\u00e8re", "Occ.", "S\u00e9v\u00e9rit\u00e9"};
}

// These match position, times, text and badges of ViolationRow; the row's note has no column
// title.
std::vector<std::string> violationColumns() {
    return {"N\u00b0", "TC IN", "TC OUT", "Texte", "Probl\u00e8mes"};
}

std::vector<std::string> aiReviewColumns() {
    return {"N\u00b0", "Type", "Probl\u00e8me", "Suggestion"};
}

std::vector<std::string> noteColumns() {
    return {"N\u00b0", "TC IN", "Texte", "Note"};
}

std::string footerText(const ReportContent& content) {
    return "G\u00e9n\u00e9r\u00e9 par Shotmark \u2014 " + content.dateText;
}

// Header, summary, statistics and footer are written for any content. Accessibility depends on
// being set, the tables on having rows, so a form's table methods can count on at least one row
// when called from here.
void ReportForm::write(const ReportContent& content) {
    header(content);
    summary(content);
    statistics(content);
    if (content.accessibility) accessibility(*content.accessibility);
    if (!content.breakdown.empty()) breakdown(content);
    if (!content.violations.empty()) violations(content);
    if (!content.aiReview.empty()) aiReview(content);
    if (!content.notes.empty()) notes(content);
    footer(content);
}

// The statistics must have been computed from the same data: counts and verdict come from stats,
// while the subtitle rows are drawn from data. The one date text goes to both the facts and the
// footer, so they agree.
ReportContent makeReportContent(const ReportData& data, const Stats& stats, const std::string& dateText) {
    ReportContent content;
    content.dateText = dateText;
    content.verdict = verdict(stats);
    content.facts = facts(data, stats, dateText);
    content.summary = summary(stats);
    content.statistics = statistics(data, stats);
    if (stats.smeMetrics) content.accessibility = accessibility(*stats.smeMetrics);
    content.breakdown = breakdown(stats);
    addSubtitleRows(data, content);
    content.aiReview = aiReview(data.aiReviewResults);
    return content;
}

} // namespace Shotmark::QCReportGenerator
