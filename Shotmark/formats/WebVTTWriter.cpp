/*
 * Writes subtitles as WebVTT cues, each made of a blank line, its position as identifier, a timing
 * line with optional settings, and the text. Each text line loses its NULs and is then escaped
 * before it enters the output. The row is written as a percentage that WebVTTParser turns back
 * into the same row.
 */
#include "Shotmark/formats/WebVTTWriter.h"

#include "Shotmark/formats/SubtitleExportText.h"
#include "Shotmark/formats/XmlEscaping.h"

#include "FramewrightCore/TimeGrid.h"
#include "FramewrightCore/TimecodeFormatter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Shotmark {

namespace {

// Rows 1 to 23 span 0 % to 100 %; lower rows stay at 100 %, the bottom of the picture.
long linePercent(std::uint8_t verticalPosition) {
    // Row 12 gives 50%, and row 2 gives 4.5, rounded to 5%. Row 0 would give a negative
    // percentage, so the caller leaves it out beforehand.
    const long percent = std::lround((verticalPosition - 1) / 22.0 * 100.0);
    return std::min(percent, 100L);
}

// The text without its NULs, counted in `leftOut`.
std::string withoutNul(std::string_view text, std::size_t& leftOut) {
    std::string kept(text);
    // std::erase returns how many characters it removed; they are added to the count, which runs
    // on over all lines and cues.
    leftOut += std::erase(kept, '\0');
    return kept;
}

} // namespace

std::string WebVTTWriter::cueSettings(const SubtitleEntry& entry) {
    std::string settings;
    // Row 0 means no placement, so the cue gets no line setting.
    if (entry.verticalPosition != 0)
        settings = "line:" + std::to_string(linePercent(entry.verticalPosition)) + "%";
    // Puts the blank between settings only, so the result never starts with one.
    const auto append = [&settings](const char* setting) {
        if (!settings.empty()) settings += ' ';
        settings += setting;
    };
    switch (entry.hAlignment) {
    case SubtitleHAlignment::left:
        append("align:left");
        break;
    case SubtitleHAlignment::right:
        append("align:right");
        break;
    case SubtitleHAlignment::center:
        // Centre is WebVTT's default, so it is spelled out only beside a line setting; an
        // unplaced, centred cue has no settings at all.
        if (entry.verticalPosition != 0) append("align:center");
        break;
    }
    return settings;
}

std::string WebVTTWriter::escapeText(std::string_view text) {
    // Escaping ">" also breaks up any "-->" in the text, which a reader could otherwise take for a
    // timing line. Quotes have no special meaning in cue text.
    return XmlEscaping::escapeMarkup(text, XmlEscaping::Quotes::none);
}

std::string WebVTTWriter::make(const std::vector<SubtitleEntry>& entries) {
    std::size_t leftOut = 0;
    return make(entries, leftOut);
}

std::string WebVTTWriter::make(const std::vector<SubtitleEntry>& entries, std::size_t& leftOutCharacters) {
    using FramewrightCore::TimecodeFormatter::vttTimestamp;
    const auto grid = FramewrightCore::TimeGrid::milliseconds();
    std::string text = "WEBVTT\n";
    for (const auto& entry : entries) {
        // The blank line ends the header or the cue before; without it the identifier would be
        // read as part of either.
        text += '\n';
        text += std::to_string(entry.position) + '\n';
        // A subtitle shorter than a millisecond still ends a millisecond after it begins.
        text += vttTimestamp(entry.timeStart) + " --> " +
                vttTimestamp(grid.separatedEnd(entry.timeStart, entry.timeEnd));
        // The leading blank separates the settings from the end time, which readers take as the
        // first word after the arrow.
        if (const std::string settings = cueSettings(entry); !settings.empty()) text += ' ' + settings;
        text += '\n';
        text += SubtitleExportText::taggedText(entry, [&leftOutCharacters](std::string_view line) {
            return escapeText(withoutNul(line, leftOutCharacters));
        });
        text += '\n';
    }
    return text;
}

} // namespace Shotmark
