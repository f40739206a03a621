#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The text of a subtitle as the writers put it into files.
class SubtitleExportText {
public:
    // The upper-case speaker and " : ", or nothing when the subtitle has no speaker.
    static std::string speakerPrefix(const SubtitleEntry& entry);
    // The non-empty lines, with dialogue dashes when the subtitle is a dialogue.
    static std::vector<std::string> keptLines(const SubtitleEntry& entry);
    // The speaker prefix and the kept lines that hold more than blanks, on separate lines, in "<i>"
    // tags when italic: the text of an SRT block and of a WebVTT cue. `escape`, when given, turns the
    // prefix and each line into the format's text (the tags are not escaped).
    static std::string taggedText(const SubtitleEntry& entry,
                                  std::string (*escape)(std::string_view) = nullptr);
};

} // namespace Shotmark
