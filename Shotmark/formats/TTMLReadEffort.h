#pragma once

#include <cstddef>

namespace Shotmark {

// The work one TTML read did, counted so that the cost of a hostile document can be bounded
// without timing it.
struct TTMLReadEffort {
    // Nodes of paragraph content walked, and pieces of text looked at while building subtitles.
    std::size_t contentSteps = 0;
    // Attributes and style references looked at while resolving styles.
    std::size_t styleSteps = 0;
};

} // namespace Shotmark
