#include "Shotmark/export/OverlayText.h"

#include "Platform/Text.h"

namespace Shotmark {

std::string overlayText(const SubtitleEntry& entry) {
    std::string joined;
    for (const auto& line : entry.dialogueLines()) {
        if (line.empty()) continue;
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    if (entry.speaker.empty()) return joined;
    return Platform::Text::upper(entry.speaker) + " : " + joined;
}

} // namespace Shotmark
