#include "Shotmark/export/OverlayText.h"

#include "Shotmark/formats/SubtitleExportText.h"

namespace Shotmark {

// The rows the subtitle files write, so that a picture shows what the file holds.
std::string overlayText(const SubtitleEntry& entry) {
    std::string joined;
    for (const auto& row : SubtitleExportText::writtenLines(entry)) {
        if (!joined.empty()) joined += '\n';
        joined += row;
    }
    return joined;
}

} // namespace Shotmark
