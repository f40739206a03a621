#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>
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
    // tags when italic: the text of an SRT block and of a WebVTT cue.
    static std::string taggedText(const SubtitleEntry& entry);
};

} // namespace Shotmark
