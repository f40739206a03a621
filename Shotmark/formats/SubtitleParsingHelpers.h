#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleEntryKind.h"
#include "Shotmark/formats/TextReadEffort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Shotmark {

// The steps every subtitle reader shares, so that all formats classify imported text alike.
class SubtitleParsingHelpers {
public:
    static bool containsItalicTag(std::string_view text);
    // The text without what `opening`, at least `leastInside` bytes and the first `closing` byte after
    // them enclose, those included.
    static std::string removingEnclosed(std::string_view text, std::string_view opening, char closing,
                                        std::size_t leastInside, TextReadEffort& effort);
    // The text without its tags: each "<", at least one byte and the first ">" after them.
    static std::string removingTags(std::string_view text, TextReadEffort& effort);
    // The speaker name (when the line opens with a `SpeakerLabel` of two characters or more) and the
    // rest of the line.
    static std::pair<std::optional<std::string>, std::string> extractSpeaker(std::string_view text);
    static SubtitleEntryKind detectKind(std::string_view line1, std::string_view line2);

    // Spaces and tabs removed at both ends.
    static std::string_view trimBlanks(std::string_view text);
    // Text of an XML element as one line: each line break with the blanks around it becomes one
    // space (the indentation of a pretty-printed document), then the ends are trimmed.
    static std::string foldLineBreaks(std::string_view text);
    // CR LF and lone CR become LF; a leading byte-order mark is dropped.
    static std::string normalizeLineEnds(std::string_view text);
    // The same without a copy for a text that needs no change: the text itself, or the normalised
    // text kept in `storage`.
    static std::string_view normalizedLineEnds(std::string_view text, std::string& storage);
    // The blocks of a text with LF line ends: runs of lines between empty lines (or, with
    // `blankLinesSeparate`, lines of spaces and tabs too), each line trimmed, empty lines dropped.
    static std::vector<std::vector<std::string_view>> blocks(std::string_view text, bool blankLinesSeparate);
    // Line 1 is the first line; line 2 the others joined with single blanks.
    static std::pair<std::string, std::string> twoLines(const std::vector<std::string>& lines);

    // A subtitle read from a file: a new id, the two lines, and the speaker, kind and dialogue state
    // decided from them.
    static SubtitleEntry makeEntry(std::int64_t position, double timeStart, double timeEnd, std::string line1,
                                   std::string line2);
};

} // namespace Shotmark
