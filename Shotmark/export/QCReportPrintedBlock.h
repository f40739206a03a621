#pragma once

#include <string>
#include <vector>

namespace Shotmark::QCReportGenerator {

// One piece of the printed report, laid out on its own and placed under the one before: a piece of
// rich text, or a table whose rows are placed one by one, each row whole on its page and the
// table's header row drawn again at the top of every page the table goes on to.
struct PrintedBlock {
    // The text; for a table, its header row as a table of its own.
    std::string html;
    // Each row as a table of its own with the header's column widths; empty for text.
    std::vector<std::string> rows;
    // A title that stays on the page of what follows it.
    bool keepWithNext = false;
};

} // namespace Shotmark::QCReportGenerator
