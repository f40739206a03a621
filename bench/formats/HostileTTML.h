#pragma once

#include <cstddef>
#include <string>

namespace Bench {

// TTML documents of about `bytes` bytes in the shapes that once cost far more than their size.
// Style i refers to style i + 1 all through the head; one paragraph refers to the first.
std::string ttmlStyleChain(std::size_t bytes);
// One pretty-printed paragraph of spans, each shown for its own second.
std::string ttmlTimedSpans(std::size_t bytes);
// Half the document a chain of styles, half paragraphs that each refer to its first style.
std::string ttmlChainedStylesManyParagraphs(std::size_t bytes);

} // namespace Bench
