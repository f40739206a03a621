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
// A region whose begin and end are long zero-padded times, with paragraphs that all flow into it.
std::string ttmlPaddedRegionTimes(std::size_t bytes);
// One paragraph carrying attributes named fontStyle, each with its own prefix declared beside it
// and bound to a namespace of its own.
std::string ttmlPrefixedAttributesOnOneElement(std::size_t bytes);
// Half the document prefixed attributes on body, half paragraphs that each set tts:fontStyle.
std::string ttmlPrefixedAttributesOnBody(std::size_t bytes);
// One paragraph whose long text is shown all through it, beside spans each shown for its own second.
std::string ttmlLongTextBesideTimedSpans(std::size_t bytes);
// One paragraph of "x<br/>" repeated.
std::string ttmlLineBreaks(std::size_t bytes);

} // namespace Bench
