/*
 * Gives the pack tests one way to query a language pack: two lines go in, are joined, and come
 * back as plain findings that can be compared and printed.
 */
#include "PackFindings.h"

#include "Shotmark/norms/MessageTranslator.h"

#include <gtest/gtest.h>

namespace NormsTest {

// GoogleTest finds this operator through the namespace of its argument and uses it to print
// findings when a comparison fails.
std::ostream& operator<<(std::ostream& out, const PackFinding& finding) {
    return out << finding.key << " \"" << finding.message << "\" level " << static_cast<int>(finding.level);
}

std::vector<PackFinding> packFindings(const Shotmark::SubtitleLanguagePack& pack, std::string_view line1,
                                      std::string_view line2, const Shotmark::SubtitleEntry* previous,
                                      const Shotmark::ValidationRules& rules) {
    // The space goes in only between two non-empty lines: "Oui." and "non" give "Oui. non", while
    // a lone line gets no stray space that a check could trip over.
    std::string joined(line1);
    if (!joined.empty() && !line2.empty()) joined += ' ';
    joined += line2;
    std::vector<PackFinding> findings;
    for (const auto& issue :
         pack.typographyIssues(line1, line2, joined, rules, previous, Shotmark::localizedMessage)) {
        EXPECT_EQ(issue.kind, Shotmark::ATAAIssue::Kind::text);
        findings.push_back({issue.key.value_or("<none>"), issue.message, issue.level});
    }
    return findings;
}

Shotmark::SubtitleEntry entryWithLines(std::vector<std::string> lines) {
    Shotmark::SubtitleEntry entry;
    entry.lines = std::move(lines);
    return entry;
}

} // namespace NormsTest
