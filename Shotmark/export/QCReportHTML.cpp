/*
 * Turns the report's data into one HTML string with its stylesheet inside. makeHTML() gathers the
 * content, and write(), inherited from ReportForm, drives the overrides of HTMLDocument, which
 * append markup to a single Writer buffer that is moved out at the end. The header opens the
 * document and its body and the footer closes them, so these two must come first and last. Text is
 * appended as it stands, with no escaping at this stage.
 */
#include "Shotmark/export/QCReportHTML.h"

#include "Shotmark/export/QCReportContent.h"
#include "Shotmark/export/QCReportDateText.h"

namespace Shotmark::QCReportGenerator {

namespace {

// The class names are bound to the markup below, to the classes carried by the content (good,
// warn, bad) and to levelClass(). Widths go by column position through nth-child, so reordering a
// table's columns means moving its widths too. detail-table serves violations, AI review and notes
// alike: a width changed for one changes all three. In print, thead as a table-header-group
// repeats the column titles on each page.
constexpr const char* styleSheet = R"css(@page { size: A4; margin: 16mm 12mm; }
* { margin: 0; padding: 0; box-sizing: border-box; }
body { font-family: -apple-system, "Helvetica Neue", Helvetica, Arial, sans-serif; font-size: 10px; line-height: 1.4; color: #1a1a1a; width: 100%; }
header { margin-bottom: 20px; border-bottom: 2px solid #2c3e50; padding-bottom: 14px; }
.header-top { display: flex; justify-content: space-between; align-items: center; margin-bottom: 10px; }
h1 { font-size: 18px; font-weight: 700; color: #2c3e50; }
.qc-status { font-size: 12px; font-weight: 700; padding: 4px 14px; border-radius: 4px; letter-spacing: 0.5px; white-space: nowrap; color: white; }
.qc-status.good { background: #27ae60; }
.qc-status.warn { background: #f39c12; }
.qc-status.bad { background: #e74c3c; }
h2 { font-size: 12px; font-weight: 600; color: #2c3e50; margin-bottom: 6px; padding-bottom: 3px; border-bottom: 1px solid #ddd; }
section { margin-bottom: 16px; }
.meta { display: grid; grid-template-columns: 1fr 1fr; gap: 3px 12px; }
.meta-row { display: flex; gap: 6px; }
.meta-label { font-weight: 600; color: #555; min-width: 100px; }
.meta-value { color: #1a1a1a; }
.summary-grid { display: flex; gap: 6px; margin-top: 6px; }
.summary-card { flex: 1; text-align: center; padding: 8px 4px; border: 1px solid #ddd; border-radius: 6px; background: #fafafa; }
.summary-card.good { border-color: #27ae60; background: #eafaf1; }
.summary-card.warn { border-color: #f39c12; background: #fef9e7; }
.summary-card.bad { border-color: #e74c3c; background: #fdedec; }
.card-value { font-size: 20px; font-weight: 700; color: #2c3e50; }
.card-label { font-size: 8px; color: #777; margin-top: 2px; text-transform: uppercase; letter-spacing: 0.5px; }
table { width: 100%; border-collapse: collapse; font-size: 9px; table-layout: fixed; }
th { background: #2c3e50; color: white; padding: 5px 6px; text-align: left; font-weight: 600; font-size: 8.5px; }
td { padding: 4px 6px; border-bottom: 1px solid #eee; vertical-align: top; }
tr:nth-child(even) td { background: #f8f9fa; }
.center { text-align: center; }
.tc { font-family: "SF Mono", Menlo, monospace; font-size: 8px; white-space: nowrap; }
.text, .issues { word-wrap: break-word; overflow-wrap: break-word; }
.detail-table th:nth-child(1), .detail-table td:nth-child(1) { width: 32px; }
.detail-table th:nth-child(2), .detail-table td:nth-child(2) { width: 82px; }
.detail-table th:nth-child(3), .detail-table td:nth-child(3) { width: 82px; }
.detail-table th:nth-child(4), .detail-table td:nth-child(4) { width: 32%; }
.detail-table th:nth-child(5), .detail-table td:nth-child(5) { width: auto; overflow: visible; }
.stats-table { table-layout: auto; }
.stats-table td:first-child { font-weight: 600; color: #555; width: 150px; }
.stats-table td:last-child { color: #1a1a1a; }
.issue-table { table-layout: auto; }
.issue-table th:nth-child(1), .issue-table td:nth-child(1) { width: 75px; }
.issue-table th:nth-child(3), .issue-table td:nth-child(3) { width: 40px; text-align: center; }
.issue-table th:nth-child(4), .issue-table td:nth-child(4) { width: 55px; text-align: center; }
.badge { display: inline-block; padding: 1px 5px; border-radius: 3px; font-size: 7.5px; font-weight: 500; margin: 1px; line-height: 1.5; white-space: normal; color: white; }
.badge.error { background: #e74c3c; }
.badge.warning { background: #f39c12; }
.badge.info { background: #3498db; }
.badge.ai { background: #8e44ad; }
.note { margin-top: 3px; padding: 2px 5px; background: #eef6ff; border-left: 2px solid #3498db; font-size: 8px; color: #2c3e50; font-style: italic; }
footer { margin-top: 24px; padding-top: 10px; border-top: 1px solid #ddd; text-align: center; font-size: 8px; color: #999; }
@media print {
  body { padding: 16px 14px; }
  section { page-break-inside: auto; }
  header, .summary-grid, .stats-table { page-break-inside: avoid; }
  .detail-table tr, .issue-table tr { page-break-inside: avoid; }
  thead { display: table-header-group; }
  tfoot { display: table-footer-group; }
}
)css";

// Append-only buffer with helpers that leave elements open: the matching close call or the caller
// must end them, as nothing checks the nesting.
class Writer {
public:
    std::string take() && { return std::move(html_); }

    Writer& operator<<(std::string_view text) {
        html_ += text;
        return *this;
    }
    Writer& operator<<(std::int64_t number) {
        html_ += std::to_string(number);
        return *this;
    }

    // An empty class gives a plain td without a class attribute, while "tc" gives one with
    // class="tc". The content is appended as markup, unchanged.
    void cell(std::string_view cssClass, std::string_view content) {
        html_ += cssClass.empty() ? "<td>" : "<td class=\"" + std::string(cssClass) + "\">";
        html_ += content;
        html_ += "</td>";
    }

    void badge(std::string_view cssClass, std::string_view text) {
        *this << "<span class=\"badge " << cssClass << "\">" << text << "</span>";
    }

    // Leaves the section element open: closeTable() ends it for sections built with openTable(),
    // and the others write the closing tag themselves.
    void openSection(const char* title) { *this << "<section>\n<h2>" << title << "</h2>\n"; }

    // Writes the head row and stops inside tbody, ready for rows. The columns must match, in
    // number and order, the cells that each row then writes.
    void openTable(const char* cssClass, const std::vector<std::string>& columns) {
        *this << "<table class=\"" << cssClass << "\">\n<thead><tr>";
        for (const auto& column : columns)
            *this << "<th>" << column << "</th>";
        *this << "</tr></thead>\n<tbody>\n";
    }

    // Ends the section as well as the table, so it must follow both openSection() and openTable(),
    // and nothing more can be added to the section after it.
    void closeTable() { *this << "</tbody></table></section>\n"; }

private:
    std::string html_;
};

// The overrides share one buffer, so the order in which the base calls them is the order on the
// page. They are private because callers go through write() and take().
class HTMLDocument final : public ReportForm {
public:
    std::string take() && { return std::move(out).take(); }

private:
    // Leaves the body open for the sections that follow; footer() closes it. The stylesheet is
    // written inline, so the document needs no outside file for its looks.
    void header(const ReportContent& content) override {
        out << "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"UTF-8\">\n<style>\n"
            << styleSheet << "</style>\n</head>\n<body>\n";
        out << "<header>\n<div class=\"header-top\">\n<h1>" << SectionTitle::report << "</h1>\n"
            << "<div class=\"qc-status " << content.verdict.cssClass << "\">" << content.verdict.text
            << "</div>\n"
            << "</div>\n<div class=\"meta\">\n";
        // The meta grid has two columns, filled left to right: of five facts, the fifth stands
        // alone on the third row.
        for (const auto& fact : content.facts) {
            out << "<div class=\"meta-row\"><span class=\"meta-label\">" << fact.label
                << "</span><span class=\"meta-value\">" << fact.value << "</span></div>\n";
        }
        out << "</div>\n</header>\n";
    }

    void summary(const ReportContent& content) override {
        out << "<!-- R\u00e9sum\u00e9 conformit\u00e9 -->\n";
        out.openSection(SectionTitle::summary);
        out << "<div class=\"summary-grid\">\n";
        for (const auto& card : content.summary) {
            // The blank belongs to the optional class: "warn" gives "summary-card warn", and an
            // empty class gives "summary-card", which keeps the neutral grey border.
            out << "<div class=\"summary-card" << (card.cssClass.empty() ? "" : " " + card.cssClass) << "\">"
                << "<div class=\"card-value\">" << card.value << "</div><div class=\"card-label\">"
                << card.label << "</div></div>\n";
        }
        out << "</div>\n</section>\n";
    }

    void statistics(const ReportContent& content) override {
        out << "<!-- Statistiques -->\n";
        out.openSection(SectionTitle::statistics);
        // Written by hand because this table has no head row. closeTable() would end a tbody that
        // was never opened, so the closing tags are written here too.
        out << "<table class=\"stats-table\">\n";
        for (const auto& row : content.statistics)
            out << "<tr><td>" << row.label << "</td><td>" << row.value << "</td></tr>\n";
        out << "</table>\n</section>\n";
    }

    void accessibility(const ReportContent::Accessibility& section) override {
        out.openSection(SectionTitle::accessibility);
        out << "<div class=\"kpi-grid\">\n";
        for (const auto& figure : section.figures) {
            out << "<div class=\"kpi\"><span class=\"kpi-value\">" << figure.value
                << "</span><span class=\"kpi-label\">" << figure.label << "</span></div>\n";
        }
        out << "</div>\n";
        // The lines for speakers and kinds appear only when they have text, so no label is left
        // with nothing after it.
        if (!section.speakers.empty())
            out << "<p><strong>Locuteurs :</strong> " << section.speakers << "</p>\n";
        if (!section.kinds.empty()) out << "<p><strong>Types :</strong> " << section.kinds << "</p>\n";
        out << "</section>\n";
    }

    void breakdown(const ReportContent& content) override {
        out.openSection(SectionTitle::breakdown);
        out.openTable("issue-table", breakdownColumns());
        for (const auto& row : content.breakdown) {
            out << "<tr>";
            out.cell("", row.category);
            out.cell("", row.criterion);
            out.cell("center", std::to_string(row.count));
            // cell() takes a ready text and closes the td at once; badge() writes straight to the
            // buffer, so the cell is opened and closed around it.
            out << "<td class=\"center\">";
            out.badge(levelClass(row.level), levelLabel(row.level));
            out << "</td></tr>\n";
        }
        out.closeTable();
    }

    void violations(const ReportContent& content) override {
        out.openSection(SectionTitle::violations);
        out.openTable("detail-table", violationColumns());
        for (const auto& row : content.violations) {
            out << "<tr>";
            out.cell("center", std::to_string(row.position));
            out.cell("tc", row.timeIn);
            out.cell("tc", row.timeOut);
            out.cell("text", row.text);
            // The last cell holds all the row's badges and then the note, if there is one, so a
            // violation takes one table row however many issues it has.
            out << "<td class=\"issues\">";
            for (std::size_t index = 0; index < row.badges.size(); ++index) {
                // The separator goes before each badge but the first: three badges get two blanks,
                // a single one none.
                if (index > 0) out << " ";
                out.badge(levelClass(row.badges[index].level), row.badges[index].text);
            }
            if (!row.note.empty()) out << "<div class=\"note\">\U0001F4AC " << row.note << "</div>";
            out << "</td></tr>\n";
        }
        out.closeTable();
    }

    void aiReview(const ReportContent& content) override {
        out.openSection(SectionTitle::aiReview);
        out.openTable("detail-table", aiReviewColumns());
        for (const auto& row : content.aiReview) {
            out << "<tr>";
            out.cell("center", std::to_string(row.position));
            out << "<td>";
            // The class is fixed to "ai" rather than taken from a level, which gives the purple
            // badge.
            out.badge("ai", row.typeName);
            out << "</td>";
            out.cell("", row.message);
            out.cell("", row.suggestion);
            out << "</tr>\n";
        }
        out.closeTable();
    }

    void notes(const ReportContent& content) override {
        out.openSection(SectionTitle::notes);
        out.openTable("detail-table", noteColumns());
        // Only the start time is shown, so the text stands in the third column here, not in the
        // fourth as for violations.
        for (const auto& row : content.notes) {
            out << "<tr>";
            out.cell("center", std::to_string(row.position));
            out.cell("tc", row.timeIn);
            out.cell("text", row.text);
            out.cell("", row.note);
            out << "</tr>\n";
        }
        out.closeTable();
    }

    // Closes the body and html elements opened by header(), so nothing may be written after it.
    void footer(const ReportContent& content) override {
        out << "<footer>" << footerText(content) << "</footer>\n</body>\n</html>\n";
    }

    Writer out;
};

} // namespace

// Computes the figures and reads the clock, then hands over to the overload below; call that one
// directly when the date or the figures must be fixed.
std::string makeHTML(const ReportData& data) {
    return makeHTML(data, computeStats(data), reportDateText(Platform::Date::now()));
}

std::string makeHTML(const ReportData& data, const Stats& stats, const std::string& dateText) {
    HTMLDocument document;
    document.write(makeReportContent(data, stats, dateText));
    return std::move(document).take();
}

} // namespace Shotmark::QCReportGenerator
