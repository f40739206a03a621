#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The text of a subtitle as the writers put it into files.
class SubtitleExportText {
public:
    // The lines of the written block, with dialogue dashes when the subtitle is a dialogue and the
    // upper-case speaker and " : " before the first: a line break inside a line (CR, LF, CR LF, VT,
    // FF, NEL, U+2028, U+2029) starts a line of the block, and the lines that hold nothing but white
    // space are left out, since readers take them for the end of the block. Empty when there is
    // neither text nor speaker.
    static std::vector<std::string> writtenLines(const SubtitleEntry& entry);
    // The written lines, each turned into the format's text by `escape`, on separate lines, in
    // "<i>" tags when italic: the text of an SRT block and of a WebVTT cue. A line that `escape`
    // leaves blank is left out as well.
    static std::string taggedText(const SubtitleEntry& entry,
                                  const std::function<std::string(std::string_view)>& escape);
};

} // namespace Shotmark
