#pragma once

#include <cstddef>

namespace Shotmark {

// The work one TTML read did, counted so that the cost of a hostile document can be bounded
// without timing it.
struct TTMLReadEffort {
    // Nodes of paragraph content walked, and pieces of text looked at while building subtitles.
    std::size_t contentSteps = 0;
    // Elements, styles and style references looked at while resolving styles.
    std::size_t styleSteps = 0;
    // Attributes looked at: once each to resolve prefixes, then by the lookups on their elements.
    std::size_t attributeSteps = 0;
    // Bytes of time expressions read.
    std::size_t timeBytes = 0;
    // Bytes of text put into subtitles, a stretch that continues the one before included.
    std::size_t outputBytes = 0;
    // The most bytes that the pieces of one paragraph held at once.
    std::size_t heldBytes = 0;
    // The most nodes that an XML tree built for the read held at once.
    std::size_t heldNodes = 0;
    // Whether the text went past what the document's size allows, and the rest was left out.
    bool restLeftOut = false;
};

} // namespace Shotmark
