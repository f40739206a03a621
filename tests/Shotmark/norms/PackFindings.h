#pragma once

#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include <ostream>
#include <string>
#include <vector>

namespace NormsTest {

// One finding of a pack as the tables write it.
struct PackFinding {
    std::string key;
    std::string message;
    Shotmark::ATAAIssue::Level level = Shotmark::ATAAIssue::Level::warning;

    bool operator==(const PackFinding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PackFinding& finding);

// The pack's findings for two lines, joined as the validator joins them; every finding must be
// about the text.
std::vector<PackFinding> packFindings(const Shotmark::SubtitleLanguagePack& pack, std::string_view line1,
                                      std::string_view line2 = {},
                                      const Shotmark::SubtitleEntry* previous = nullptr,
                                      const Shotmark::ValidationRules& rules = {});

Shotmark::SubtitleEntry entryWithLines(std::vector<std::string> lines);

} // namespace NormsTest
