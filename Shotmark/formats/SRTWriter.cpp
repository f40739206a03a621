/*
 * Writes subtitles as SRT text, one block per entry in the order given. A block holds the stored
 * position number, the time line, an optional placement tag and the escaped text.
 */
#include "Shotmark/formats/SRTWriter.h"

#include "Shotmark/formats/SRTTextEscape.h"
#include "Shotmark/formats/SubtitleExportText.h"

#include "FramewrightCore/TimeGrid.h"
#include "FramewrightCore/TimecodeFormatter.h"

namespace Shotmark {

using FramewrightCore::TimecodeFormatter::srtTimestamp;

std::string SRTWriter::make(const std::vector<SubtitleEntry>& entries) {
    std::string text;
    for (const auto& entry : entries) {
        // Separates blocks only, so the text does not end with a line break of its own.
        if (!text.empty()) text += "\n\n";
        text += block(entry);
    }
    return text;
}

std::string SRTWriter::block(const SubtitleEntry& entry) {
    std::string block = std::to_string(entry.position) + '\n';
    // A subtitle shorter than a millisecond still ends a millisecond after it begins.
    const double end = FramewrightCore::TimeGrid::milliseconds().separatedEnd(entry.timeStart, entry.timeEnd);
    block += srtTimestamp(entry.timeStart) + " --> " + srtTimestamp(end) + '\n';
    // The tag goes directly before the text, on its first line.
    if (const auto tag = positionTag(entry.isTopPlaced(), entry.hAlignment)) block += *tag;
    block += SubtitleExportText::taggedText(entry, SRTTextEscape::escaped);
    return block;
}

// Bottom centre gets no tag, matching what SRTParser::positionFromTag assumes without one. The
// views point to string literals and stay valid.
std::optional<std::string_view> SRTWriter::positionTag(bool topPlaced, SubtitleHAlignment alignment) {
    switch (alignment) {
    case SubtitleHAlignment::left:
        return topPlaced ? "{\\an7}" : "{\\an1}";
    case SubtitleHAlignment::right:
        return topPlaced ? "{\\an9}" : "{\\an3}";
    case SubtitleHAlignment::center:
        break;
    }
    if (topPlaced) return "{\\an8}";
    return std::nullopt;
}

} // namespace Shotmark
