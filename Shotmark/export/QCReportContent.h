#pragma once

#include "Shotmark/export/QCReportData.h"
#include "Shotmark/export/QCReportStats.h"

#include "Shotmark/norms/ATAAIssue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark::QCReportGenerator {

// The report as its reader sees it, section by section, every text ready for HTML (texts from the
// project escaped). The HTML document and the printed report are both written from it.
struct ReportContent {
    struct Verdict {
        std::string text;     // "PASS", "CONDITIONAL PASS", "FAIL"
        std::string cssClass; // "good", "warn", "bad"
    };
    struct LabelledValue {
        std::string label;
        std::string value;
    };
    struct SummaryCard {
        std::string cssClass; // empty for a plain card
        std::string value;
        std::string label;
    };
    struct Accessibility {
        std::vector<LabelledValue> figures;
        std::string speakers; // empty: no speaker line
        std::string kinds;    // empty: no kind line
    };
    struct BreakdownRow {
        std::string category;
        std::string criterion;
        std::int64_t count = 0;
        ATAAIssue::Level level = ATAAIssue::Level::info;
    };
    struct Badge {
        ATAAIssue::Level level = ATAAIssue::Level::info;
        std::string text;
    };
    struct ViolationRow {
        std::int64_t position = 0;
        std::string timeIn;
        std::string timeOut;
        std::string text;
        std::vector<Badge> badges;
        std::string note; // empty: no note
    };
    struct AIReviewRow {
        std::int64_t position = 0;
        std::string typeName;
        std::string message;
        std::string suggestion;
    };
    struct NoteRow {
        std::int64_t position = 0;
        std::string timeIn;
        std::string text;
        std::string note;
    };

    std::string dateText;
    Verdict verdict;
    std::vector<LabelledValue> facts;
    std::vector<SummaryCard> summary;
    std::vector<LabelledValue> statistics;
    std::optional<Accessibility> accessibility;
    std::vector<BreakdownRow> breakdown;
    std::vector<ViolationRow> violations;
    std::vector<AIReviewRow> aiReview;
    std::vector<NoteRow> notes;
};

// One form of the report (the HTML document, the printed pages). `write` runs the sections in their
// order and leaves out those with nothing to show.
class ReportForm {
public:
    virtual ~ReportForm() = default;
    void write(const ReportContent& content);

protected:
    virtual void header(const ReportContent& content) = 0;
    virtual void summary(const ReportContent& content) = 0;
    virtual void statistics(const ReportContent& content) = 0;
    virtual void accessibility(const ReportContent::Accessibility& section) = 0;
    virtual void breakdown(const ReportContent& content) = 0;
    virtual void violations(const ReportContent& content) = 0;
    virtual void aiReview(const ReportContent& content) = 0;
    virtual void notes(const ReportContent& content) = 0;
    virtual void footer(const ReportContent& content) = 0;
};

ReportContent makeReportContent(const ReportData& data, const Stats& stats, const std::string& dateText);

ReportContent::Verdict verdict(const Stats& stats);

// "error", "warning", "info": the badge class of a level.
const char* levelClass(ATAAIssue::Level level);
// "Erreur", "Avert.", "Info".
const char* levelLabel(ATAAIssue::Level level);

// The section titles, shared by both forms of the report.
namespace SectionTitle {
inline constexpr const char* report = "Rapport Contr\u00f4le Qualit\u00e9";
inline constexpr const char* summary = "R\u00e9sum\u00e9";
inline constexpr const char* statistics = "Statistiques";
inline constexpr const char* accessibility = "Accessibilit\u00e9 (SME)";
inline constexpr const char* breakdown = "R\u00e9partition des probl\u00e8mes";
inline constexpr const char* violations = "D\u00e9tail des violations";
inline constexpr const char* aiReview = "R\u00e9vision IA linguistique";
inline constexpr const char* notes = "Notes du sous-titreur";
} // namespace SectionTitle

// The column titles of the tables.
std::vector<std::string> breakdownColumns();
std::vector<std::string> violationColumns();
std::vector<std::string> aiReviewColumns();
std::vector<std::string> noteColumns();

// "Généré par Shotmark — " and the date.
std::string footerText(const ReportContent& content);

} // namespace Shotmark::QCReportGenerator
