#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The unit of pasted text: the two lines of one subtitle; the second may be empty.
struct LinePair {
    std::string line1;
    std::string line2;

    bool operator==(const LinePair&) const = default;
};

// Text pasted into subtitles, cut into line pairs. Only line feeds separate lines: blocks apart by
// an empty line give one pair each; otherwise the non-blank lines pair up two by two. None when the
// text makes more than `maxPairs` pairs, found out before any pair is made.
std::optional<std::vector<LinePair>> splitPastedText(std::string_view text, std::size_t maxPairs);
// The first two non-blank lines of a block.
LinePair linePairFromBlock(std::string_view block);

} // namespace Shotmark
