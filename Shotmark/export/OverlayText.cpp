#include "Shotmark/export/OverlayText.h"

#include "Platform/LineBreaks.h"
#include "Platform/Text.h"

namespace Shotmark {

std::string overlayText(const SubtitleEntry& entry) {
    std::string joined;
    bool first = true;
    for (const auto& line : entry.dialogueLines()) {
        if (line.empty()) continue;
        for (const auto part : Platform::LineBreaks::parts(line)) {
            if (!first) joined += '\n';
            joined += part;
            first = false;
        }
    }
    if (entry.speaker.empty()) return joined;
    return Platform::Text::upper(entry.speaker) + " : " + joined;
}

} // namespace Shotmark
