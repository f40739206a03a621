/*
 * Cuts the report into printable blocks for a rich-text engine, with tables, attributes and inline
 * styles in place of a stylesheet. makePrintedBlocks() gathers the content, and write(), inherited
 * from ReportForm, drives the overrides of PrintedPages, which send markup to one PrintableWriter.
 * Depending on its state, the writer adds text to the current text block or to the last row of the
 * open table, so the open and close calls must come in order. Each finished row is a complete
 * table that can be laid out alone.
 */
#include "Shotmark/export/QCReportPrintableHTML.h"

#include "Shotmark/export/QCReportContent.h"

#include "Platform/Text.h"

namespace Shotmark::QCReportGenerator {

namespace {

// These repeat colours of the stylesheet in QCReportHTML.cpp (#dddddd is its #ddd), so a change of
// palette must be made in both.
constexpr const char* ink = "#2c3e50";
constexpr const char* rule = "#dddddd";
constexpr const char* evenRow = "#f8f9fa";
constexpr const char* rowRule = "#eeeeee";

// A class other than "good" or "warn", even an empty one, gives red: a verdict has no neutral
// colour, unlike a card.
const char* statusColour(const std::string& cssClass) {
    if (cssClass == "good") return "#27ae60";
    if (cssClass == "warn") return "#f39c12";
    return "#e74c3c";
}

struct CardColours {
    const char* border;
    const char* fill;
};

// An unknown or empty class falls through to the grey border and pale fill of a neutral card.
CardColours cardColours(const std::string& cssClass) {
    if (cssClass == "good") return {"#27ae60", "#eafaf1"};
    if (cssClass == "warn") return {"#f39c12", "#fef9e7"};
    if (cssClass == "bad") return {"#e74c3c", "#fdedec"};
    return {rule, "#fafafa"};
}

const char* badgeColour(std::string_view cssClass) {
    if (cssClass == "error") return "#e74c3c";
    if (cssClass == "warning") return "#f39c12";
    if (cssClass == "info") return "#3498db";
    return "#8e44ad";
}

// Ends inside the tr tag, so that its user can add an attribute such as bgcolor before the closing
// bracket. Header and rows share it because each is a table of its own: their columns line up only
// with the same full width and spacing.
constexpr std::string_view rowTable =
    "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" style=\"font-size:9px;\"><tr";

// Writes the report into blocks: text goes into the current text block; a table becomes a block of
// its own, its header row and each of its rows a table of their own with the same column widths.
class PrintableWriter {
public:
    PrintableWriter& operator<<(std::string_view text) {
        target() += text;
        return *this;
    }

    std::vector<PrintedBlock> take() && {
        closeText();
        return std::move(blocks_);
    }

    // A coloured label; non-breaking blanks stand in for the padding rich text has not got.
    void badge(std::string_view cssClass, std::string_view text) {
        *this << "<span style=\"background-color:" << badgeColour(cssClass)
              << "; color:#ffffff; font-size:7.5px;\">&nbsp;" << text << "&nbsp;</span>";
    }

    // A title over a thin rule, kept with what follows it.
    void heading(const char* title, int size = 12) {
        closeText();
        *this << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top:12px; "
                 "margin-bottom:6px;\"><tr><td style=\"border-bottom:1px solid "
              << rule << "; padding-bottom:3px; font-size:" << std::to_string(size)
              << "px; font-weight:600; color:" << ink << ";\">" << title << "</td></tr></table>\n";
        // The write above opened a new block, so back() is the title's. That holds only outside a
        // table: with one open, the text would go to its last row.
        blocks_.back().keepWithNext = true;
        // Closed again, or the section's text would join the title in one block and the flag would
        // tie both to the section after.
        closeText();
    }

    // Widths: pixels or percentages, empty for free (one free column at most, so that every row
    // shares the header's widths).
    void openTable(const std::vector<std::string>& columns, const std::vector<std::string>& widths) {
        closeText();
        widths_ = widths;
        std::string header(rowTable);
        header += ">";
        for (std::size_t index = 0; index < columns.size(); ++index) {
            header += "<th align=\"left\"" + widthAttribute(index) + " style=\"background-color:" + ink +
                      "; color:#ffffff; padding:5px 6px; font-size:8.5px; font-weight:600;\">" +
                      columns[index] + "</th>";
        }
        header += "</tr></table>";
        // The header row is the block's html and the body rows go into its rows, which lets the
        // printer draw the header again on each page the table runs on to.
        blocks_.push_back(PrintedBlock{.html = std::move(header), .rows = {}, .keepWithNext = false});
        // From here on text goes to the last row, so openRow() must come before any write: rows is
        // still empty.
        inTable_ = true;
        row_ = 0;
    }

    void openRow() {
        // Counted before the test, so the first row is 1 and stays unshaded while rows 2, 4 and 6
        // are shaded. The writer keeps the count because each row is a separate table.
        ++row_;
        column_ = 0;
        blocks_.back().rows.emplace_back(rowTable);
        if (row_ % 2 == 0) *this << " bgcolor=\"" << evenRow << "\"";
        *this << ">";
    }

    void closeRow() { *this << "</tr></table>"; }

    // kind: "center", "tc" or plain.
    void cell(std::string_view kind, std::string_view content) {
        openCell(kind);
        *this << content << "</td>";
    }

    // Leaves the cell open for badges or a note; the caller writes the closing tag. Each call
    // moves on one column, so cells must come in header order, with none left out, to get the
    // right widths.
    void openCell(std::string_view kind) {
        *this << "<td valign=\"top\"" << widthAttribute(column_++)
              << (kind == "center" ? " align=\"center\"" : "")
              << (kind == "tc" ? " style=\"font-family:'DejaVu Sans Mono'; font-size:8px;\"" : "") << ">";
    }

    // openTable() closed the text before it, so the next write starts a new block and does not run
    // on in the header's html.
    void closeTable() { inTable_ = false; }

private:
    // With widths {"75", "", "40", "55"}, column 0 gives width="75" and column 1 gives nothing,
    // which leaves it free to take the rest. A column past the end of the list is free too.
    std::string widthAttribute(std::size_t column) const {
        return column < widths_.size() && !widths_[column].empty() ? " width=\"" + widths_[column] + "\""
                                                                   : "";
    }

    // An open table comes first, then the open text block; failing both, a new block is made. Use
    // the reference at once, since adding a block or row may move the strings.
    std::string& target() {
        if (inTable_) return blocks_.back().rows.back();
        if (!textOpen_) {
            blocks_.emplace_back();
            textOpen_ = true;
        }
        return blocks_.back().html;
    }

    void closeText() { textOpen_ = false; }

    std::vector<PrintedBlock> blocks_;
    std::vector<std::string> widths_;
    // inTable_ and textOpen_ are never both true: openTable() closes the text before setting the
    // first, and target() opens text only outside a table.
    bool inTable_ = false;
    bool textOpen_ = false;
    int row_ = 0;
    std::size_t column_ = 0;
};

// A one-cell table nested in the violation's last cell, its left border making the coloured bar.
// It must be called while that cell is open.
void writeNote(PrintableWriter& out, const std::string& note) {
    out << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top:3px;\"><tr><td "
           "style=\"border-left:2px solid #3498db; background-color:#eef6ff; padding:2px 5px; font-size:8px; "
           "font-style:italic; color:"
        << ink << ";\">" << note << "</td></tr></table>";
}

// The counterpart of HTMLDocument, with nested tables where that one relies on flex and grid,
// which Qt's rich text does not lay out. What a section writes without openTable() forms one text
// block, which the page flow moves whole if it fits on a page.
class PrintedPages final : public ReportForm {
public:
    std::vector<PrintedBlock> take() && { return std::move(out).take(); }

private:
    void header(const ReportContent& content) override {
        out << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"middle\" "
               "style=\"font-size:18px; font-weight:bold; color:"
            << ink << ";\">" << SectionTitle::report << "</td><td align=\"right\" valign=\"middle\">"
            << "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td style=\"background-color:"
            << statusColour(content.verdict.cssClass)
            << "; color:#ffffff; font-size:12px; font-weight:bold; padding:4px 14px;\">"
            << content.verdict.text << "</td></tr></table></td></tr></table>\n";
        // The facts in two columns, under a strong rule.
        out << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top:10px;\"><tr><td "
               "style=\"border-bottom:2px solid "
            << ink << "; padding-bottom:14px;\"><table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\n";
        // Two facts to a row. With five, the last row starts at index 4: the fifth fact fills the
        // first pair of cells and the second pair stays empty, so the row keeps its four columns.
        for (std::size_t index = 0; index < content.facts.size(); index += 2) {
            out << "<tr>";
            for (std::size_t column = index; column < index + 2; ++column) {
                const bool present = column < content.facts.size();
                out << "<td width=\"110\" style=\"font-weight:600; color:#555555; padding:1px 6px 1px 0;\">"
                    << (present ? content.facts[column].label : "")
                    << "</td><td style=\"padding:1px 12px 1px 0;\">"
                    << (present ? content.facts[column].value : "") << "</td>";
            }
            out << "</tr>\n";
        }
        out << "</table></td></tr></table>\n";
    }

    void summary(const ReportContent& content) override {
        out.heading(SectionTitle::summary);
        out << "<table width=\"100%\" cellspacing=\"6\" cellpadding=\"0\"><tr>";
        // Labels are put in capitals in the text itself, where the HTML form leaves that to
        // text-transform.
        for (const auto& card : content.summary) {
            const auto colours = cardColours(card.cssClass);
            out << "<td width=\"25%\" align=\"center\" style=\"border:1px solid " << colours.border
                << "; background-color:" << colours.fill << "; padding:8px 4px;\">"
                << "<span style=\"font-size:20px; font-weight:bold; color:" << ink << ";\">" << card.value
                << "</span><br><span style=\"font-size:8px; color:#777777;\">"
                << Platform::Text::upper(card.label) << "</span></td>";
        }
        out << "</tr></table>\n";
    }

    void statistics(const ReportContent& content) override {
        out.heading(SectionTitle::statistics);
        // Written as plain text, not with openTable(): there is no header row to repeat, and the
        // table stays one block, cut only if taller than a page.
        out << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\""
               "font-size:9px;\">\n";
        for (const auto& row : content.statistics) {
            out << "<tr><td width=\"150\" style=\"font-weight:600; color:#555555; padding:4px 6px; "
                   "border-bottom:1px solid "
                << rowRule << ";\">" << row.label
                << "</td><td style=\"padding:4px 6px; border-bottom:1px solid " << rowRule << ";\">"
                << row.value << "</td></tr>\n";
        }
        out << "</table>\n";
    }

    void accessibility(const ReportContent::Accessibility& section) override {
        out.heading(SectionTitle::accessibility);
        out << "<table width=\"100%\" cellspacing=\"6\" cellpadding=\"0\"><tr>";
        for (const auto& figure : section.figures) {
            out << "<td width=\"25%\" align=\"center\"><span style=\"font-size:16px; font-weight:bold; color:"
                << ink << ";\">" << figure.value
                << "</span><br><span style=\"font-size:8px; color:#777777;\">"
                << Platform::Text::upper(figure.label) << "</span></td>";
        }
        out << "</tr></table>\n";
        if (!section.speakers.empty()) out << "<p><b>Locuteurs :</b> " << section.speakers << "</p>\n";
        if (!section.kinds.empty()) out << "<p><b>Types :</b> " << section.kinds << "</p>\n";
    }

    void breakdown(const ReportContent& content) override {
        out.heading(SectionTitle::breakdown);
        out.openTable(breakdownColumns(), {"75", "", "40", "55"});
        for (const auto& row : content.breakdown) {
            out.openRow();
            out.cell("", row.category);
            out.cell("", row.criterion);
            out.cell("center", std::to_string(row.count));
            out.openCell("center");
            out.badge(levelClass(row.level), levelLabel(row.level));
            out << "</td>";
            out.closeRow();
        }
        out.closeTable();
    }

    void violations(const ReportContent& content) override {
        out.heading(SectionTitle::violations);
        // The same widths as detail-table in the HTML form; the last column, with the badges and
        // the note, takes the rest.
        out.openTable(violationColumns(), {"32", "82", "82", "32%", ""});
        for (const auto& row : content.violations) {
            out.openRow();
            out.cell("center", std::to_string(row.position));
            out.cell("tc", row.timeIn);
            out.cell("tc", row.timeOut);
            out.cell("", row.text);
            out.openCell("");
            for (std::size_t index = 0; index < row.badges.size(); ++index) {
                if (index > 0) out << " ";
                out.badge(levelClass(row.badges[index].level), row.badges[index].text);
            }
            if (!row.note.empty()) writeNote(out, row.note);
            out << "</td>";
            out.closeRow();
        }
        out.closeTable();
    }

    void aiReview(const ReportContent& content) override {
        out.heading(SectionTitle::aiReview);
        out.openTable(aiReviewColumns(), {"32", "90", "50%", ""});
        for (const auto& row : content.aiReview) {
            out.openRow();
            out.cell("center", std::to_string(row.position));
            out.openCell("");
            out.badge("ai", row.typeName);
            out << "</td>";
            out.cell("", row.message);
            out.cell("", row.suggestion);
            out.closeRow();
        }
        out.closeTable();
    }

    void notes(const ReportContent& content) override {
        out.heading(SectionTitle::notes);
        // The widths are set for this table alone, unlike the HTML form, where notes share
        // detail-table with the violations.
        out.openTable(noteColumns(), {"32", "82", "40%", ""});
        for (const auto& row : content.notes) {
            out.openRow();
            out.cell("center", std::to_string(row.position));
            out.cell("tc", row.timeIn);
            out.cell("", row.text);
            out.cell("", row.note);
            out.closeRow();
        }
        out.closeTable();
    }

    // After a table the footer starts a block of its own; after a section of plain text it joins
    // that section's block, which is still open.
    void footer(const ReportContent& content) override {
        out << "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top:24px;\"><tr><td "
               "align=\"center\" style=\"border-top:1px solid "
            << rule << "; padding-top:10px; font-size:8px; color:#999999;\">" << footerText(content)
            << "</td></tr></table>\n";
    }

    PrintableWriter out;
};

} // namespace

// The blocks come back in the order they were written, which is the order of printing.
std::vector<PrintedBlock> makePrintedBlocks(const ReportData& data, const Stats& stats,
                                            const std::string& dateText) {
    PrintedPages pages;
    pages.write(makeReportContent(data, stats, dateText));
    return std::move(pages).take();
}

} // namespace Shotmark::QCReportGenerator
