#pragma once

#include "Shotmark/formats/TextReadEffort.h"

#include <string>
#include <string_view>

namespace Shotmark {

// SRT has no escapes: a "<" or "{\" in a text opens a tag that readers take out, and a text line
// that reads as an index or holds an arrow can start a subtitle of its own in a reader that looks
// for those lines. The writer breaks each of them with a word joiner (U+2060, which shows nothing):
// after "<" and "{", inside "-->", before a number. The reader takes one joiner out at each of those
// places again. The joiners a text holds there already are kept beside the writer's: "{⁠\" is
// written "{⁠⁠\", so that every text reads back as it was.
class SRTTextEscape {
public:
    // A sign at most, then digits only: what readers take for a subtitle's index.
    static bool readsAsIndex(std::string_view line);
    static std::string escaped(std::string_view line);
    // The text of a line as written, without the tags that `removeTags` takes out of the pieces
    // between escaped openings, and without the writer's word joiners.
    static std::string unescaped(std::string_view line, TextReadEffort& effort,
                                 std::string (*removeTags)(std::string_view, TextReadEffort&));
};

} // namespace Shotmark
